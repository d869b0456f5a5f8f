#include "accounts/accountlist/accountlistsearch.h"

#include "accounts/oppositions/oppotexts.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progresswindow.h"
#include "platform/vb/conversions.h"

namespace kvb {

namespace {

using platform::db::Recordset;

struct AccountListLine {
    QDate date;
    QString libelle;
    int dev = 0;
};

bool accountlistSwitchOver(const AccountListLine& line)
{
    return line.dev == 2 || line.dev == 3;
}

// A reopening line names the date of the balance it carries: "R*DD/MM/YYYY...".
QDate accountlistReopeningDate(const QString& libelle)
{
    if (!libelle.startsWith(QStringLiteral("R*")))
        return {};
    const QString text = libelle.mid(2, 10).trimmed();
    if (!platform::IsDate(text))
        return {};
    return platform::DateOfSerial(platform::CDate(text).dateSerial());
}

QString accountlistLib(const Recordset& rs)
{
    const QString lib = RowText(rs, "LIB");
    const QString aff = RowText(rs, "AFF");
    return aff.isEmpty() ? lib : lib + QStringLiteral(" / ") + aff;
}

} // namespace

QDate AccountLastMovement(platform::db::Database db, qint32 num, bool ignoreInterest)
{
    // Latest first: the line before a line is the next one read.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT DATE, LIBELLE, DEV FROM ECR WHERE NUMCPT=? ORDER BY DATE DESC, NOECR"), 0, {num});
    auto read = [&rs](AccountListLine& line) {
        if (rs.Eof())
            return false;
        line.date = RowDate(rs, "DATE");
        line.libelle = RowText(rs, "LIBELLE");
        line.dev = int(RowNumber(rs, "DEV"));
        rs.MoveNext();
        return true;
    };
    AccountListLine line;
    if (!read(line))
        return {};
    const QDate reopening = accountlistReopeningDate(line.libelle);
    if (reopening.isValid())
        return reopening;
    for (int skip = 0; skip < 2 && accountlistSwitchOver(line); ++skip) {
        if (!read(line))
            return {};
    }
    QDate date = line.date;
    if (ignoreInterest) {
        while (line.libelle.contains(QStringLiteral("414200")) && read(line))
            date = line.date;
    }
    return date;
}

bool AccountHasFeesAfter(platform::db::Database db, qint32 num, const QDate& date)
{
    Recordset open = db.OpenRecordset(QStringLiteral("SELECT NUM FROM TAXE WHERE NUMKVB=? AND TERMINE<>1"), 0, {num});
    const bool unsettled = !open.Eof();
    open.Close();
    if (unsettled)
        return true;
    // The settle marker is the line "IS" whose account is made of zeros alone.
    Recordset marks = db.OpenRecordset(
        QStringLiteral("SELECT LIGNES_TAXE.CPT FROM TAXE, LIGNES_TAXE WHERE NUMJTX=TAXE.NUM AND NUMKVB=? "
                       "AND LIGNES_TAXE.LIB='IS' AND DATEKVB>=?"),
        0, {num, date});
    bool marked = false;
    for (; !marked && !marks.Eof(); marks.MoveNext()) {
        const QString cpt = RowText(marks, "CPT").trimmed();
        marked = !cpt.isEmpty() && cpt.count(u'0') == cpt.size();
    }
    marks.Close();
    return marked;
}

AccountListResult SearchAccountList(platform::db::Database db, const AccountListPlan& plan,
                                    const AccountListFilters& filters, int workstation, const QString& caption)
{
    AccountListResult result;
    db.Execute(QStringLiteral("DELETE * FROM SELTMP WHERE USER=?"), {workstation});
    Recordset seltmp = db.OpenRecordset(QStringLiteral("SELECT * FROM SELTMP"));
    ProgressWindow* progress = InstalledProgressWindow();
    for (const AccountListQuery& query : plan.queries) {
        Recordset rs = db.OpenRecordset(query.sql, 0, query.parameters);
        if (rs.Eof())
            continue;
        const qint64 count = rs.RecordCount();
        if (progress != nullptr)
            progress->ShowCancellable(caption);
        for (qint64 read = 0; !rs.Eof(); rs.MoveNext(), ++read) {
            if (progress != nullptr) {
                if (progress->StopRequested()) {
                    result.stopped = true;
                    break;
                }
                progress->SetText(FormatNum(double(read) / double(count), QStringLiteral("##0.00 %"))
                                  + QStringLiteral(" - Recherche en cours"));
            }
            AccountListRow row;
            row.num = qint32(RowNumber(rs, "NUM"));
            row.lastMove = AccountLastMovement(db, row.num, filters.ignoreInterest);
            if (filters.lastEntryBefore.isValid() && row.lastMove.isValid() && row.lastMove >= filters.lastEntryBefore)
                continue;
            if (filters.feesSettledBefore.isValid() && AccountHasFeesAfter(db, row.num, filters.feesSettledBefore))
                continue;
            row.ncpt = RowText(rs, "NCPT");
            row.lib = accountlistLib(rs);
            row.relance = qint32(RowNumber(rs, "RELANCE"));
            row.ref = RowText(rs, "REF");
            row.opposition = !GetOppoMotifs(row.num).isEmpty();
            row.debit = RowNumber(rs, "DEBIT");
            row.credit = RowNumber(rs, "CREDIT");
            result.rows.push_back(row);
            seltmp.AddNew();
            seltmp.SetValue("USER", workstation);
            seltmp.SetValue("NUMIN", row.num);
            seltmp.Update();
        }
        rs.Close();
        if (result.stopped)
            break;
    }
    seltmp.Close();
    if (progress != nullptr)
        progress->Unload();
    return result;
}

} // namespace kvb
