#include "platform/vb/dates/dates.h"
#include "transfers/entries/validationreversal.h"
#include "transfers/rowfields.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "entry/centralisation/centraliser.h"
#include "entry/edidispatch/remittancemark.h"
#include "entry/indivision/splitecrindiv.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <set>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::Recordset;

QDate accountingDate() { return platform::DateOfSerial(platform::ParseDateText(ReadPref(Pref::DateComptable)).value_or(0)); }

QDate dateOf(const Recordset& rs, const char* field)
{
    const Variant v = rs.Value(QLatin1String(field));
    return v.isNull() || v.isEmpty() ? QDate() : platform::DateOfSerial(v.number());
}

QString reversalLabel(qint32 noEcr, const QDate& date, const QString& label)
{
    return (QStringLiteral("ANNUL. ECR. ") + QString::number(noEcr) + QStringLiteral(" DU ") + date.toString(QStringLiteral("dd/MM"))
            + QStringLiteral(" - ") + label)
        .trimmed()
        .left(120);
}

// The entries of co-owned accounts reversed in a run, split once it is over.
struct IndivEntries {
    QString list;
    bool lastAdvance = false;
};

enum class Dating { AccountingDate, LaterOfBoth };

struct ReversalOptions {
    Dating dating = Dating::AccountingDate;
    bool markHd = false;       // 4112/4114 lines marked "HD" on both sides
    bool lastMove = false;     // DERNMVT2 written: 01/01/1901, or
    bool previousMove = false; // the date of the account's previous line
};

// The date of the account's line before entry noEcr, or 01/01/1901.
QDate previousMove(qint32 numCpt, qint32 noEcr, int avance)
{
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DATE FROM ECR WHERE NUMCPT=? AND NOECR<? AND AVANCE=? ORDER BY DATE DESC, NOECR DESC"), 0,
        {numCpt, noEcr, avance});
    return rs.Eof() ? QDate(1901, 1, 1) : dateOf(rs, "DATE");
}

// Reverses every line of entry (noEcr, avance); answers the new entry number (0 when none).
qint32 reverseEntry(qint32 noEcr, int avance, const ReversalOptions& options, IndivEntries& indiv)
{
    platform::db::Database db = MainDb();
    Recordset source = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR=? AND AVANCE=? ORDER BY NUM"), 0, {noEcr, avance});
    if (source.Eof())
        return 0;
    const qint32 newNo = avance == 9 ? GetLastNoEcrAvance() + 1 : GetLastNoEcr(false, QString(), true) + 1;
    const QDate today = accountingDate();
    Recordset target = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), 2);
    const platform::db::FieldCollection fields = source.Fields();
    std::set<qint32> hdAccounts;
    for (; !source.Eof(); source.MoveNext()) {
        const qint32 numCpt = qint32(FieldNumber(source, "NUMCPT"));
        Recordset account = db.OpenRecordset(QStringLiteral("SELECT CLASSE, INDIV FROM CPT WHERE NUM=?"), 0, {numCpt});
        const QString classe = account.Eof() ? QString() : FieldText(account, "CLASSE");
        const bool hd = options.markHd && (classe == QLatin1String("4112") || classe == QLatin1String("4114"));
        if (hd) {
            source.Edit();
            source.SetValue(QStringLiteral("CODELF"), QStringLiteral("HD"));
            source.Update();
            hdAccounts.insert(numCpt);
        }
        target.AddNew();
        for (int f = 0; f < fields.Count(); ++f) {
            const QString name = fields[f].Name();
            if (name != QLatin1String("NUM") && name != QLatin1String("CENTRALISE"))
                target.SetValue(name, source.Value(name));
        }
        const QDate sourceDate = dateOf(source, "DATE");
        const double mt = -FieldNumber(source, "MT");
        target.SetValue(QStringLiteral("NOECR"), Variant::Long(newNo));
        target.SetValue(QStringLiteral("MT"), mt);
        target.SetValue(QStringLiteral("LIBELLE"), reversalLabel(noEcr, sourceDate, FieldText(source, "LIBELLE")));
        target.SetValue(QStringLiteral("CENTRALISE"), false);
        for (const char* counter : {"DEBIT_CPT", "CREDIT_CPT", "DEBIT_JNL", "CREDIT_JNL"})
            target.SetValue(QLatin1String(counter), 0);
        target.SetValue(QStringLiteral("DATE"),
                        options.dating == Dating::LaterOfBoth && sourceDate > today ? sourceDate : today);
        if (options.lastMove)
            target.SetValue(QStringLiteral("DERNMVT2"), options.previousMove ? previousMove(numCpt, noEcr, avance) : QDate(1901, 1, 1));
        target.Update();
        if (avance != 9)
            db.Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?") : QStringLiteral("UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?"),
                       {mt < 0 ? -mt : mt, numCpt});
        const QString mark = u'/' + QString::number(newNo) + u'/';
        if (!account.Eof() && FieldNumber(account, "INDIV") == 1 && !indiv.list.contains(mark)) {
            indiv.list += indiv.list.isEmpty() ? mark : mark.mid(1);
            indiv.lastAdvance = avance == 9;
        }
    }
    for (const qint32 numCpt : hdAccounts)
        UpdateNumEcrVerse(numCpt);
    return newNo;
}

bool isDoJournal(qint32 journal)
{
    return journal == ReadPref(Pref::JlCdcAncienDo).toInt() || journal == ReadPref(Pref::JlCdcNouveauDo).toInt();
}

// The last entry of account num4119 with a line of this amount, reversed whole.
void reverseClientEntry(qint32 num4119, double amount, const ReversalOptions& options, IndivEntries& indiv)
{
    Recordset found = MainDb().OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE FROM ECR WHERE NUMCPT=? AND MT=? ORDER BY NUM DESC"), 0,
                                             {num4119, amount});
    if (!found.Eof())
        reverseEntry(qint32(FieldNumber(found, "NOECR")), int(FieldNumber(found, "AVANCE")), options, indiv);
}

} // namespace

void Contrepasse4119(qint32 num4119, double amount, qint32 journal)
{
    if (num4119 == 0)
        return;
    const double signedAmount = isDoJournal(journal) ? -amount : amount;
    const bool migration = NewDepositAccountMode();
    IndivEntries indiv;
    Recordset found = MainDb().OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE FROM ECR WHERE NUMCPT=? AND MT=? ORDER BY NUM DESC"), 0,
                                             {num4119, signedAmount});
    if (!found.Eof()) {
        const qint32 reversed = qint32(FieldNumber(found, "NOECR"));
        reverseEntry(reversed, int(FieldNumber(found, "AVANCE")), {Dating::AccountingDate, false, true, migration}, indiv);
        if (migration)
            MainDb().Execute(QStringLiteral("UPDATE VORELIHISTO SET ACTION=2, ACTION_MOTIF='ANNUL. VIREMENT' WHERE ACTION_NOECR=?"), {reversed});
    }
    Centraliser();
}

bool ReverseRefusedTransfer(const Recordset& head)
{
    platform::db::Database db = MainDb();
    const QString piece = FieldText(head, "PIECE");
    const qint32 numJl = qint32(FieldNumber(head, "NUMJL"));
    bool cancelled = false;
    if (piece.size() > 1 && (piece.startsWith(u'E') || piece.startsWith(u'M'))) {
        Recordset sum = db.OpenRecordset(QStringLiteral("SELECT SUM(MT) AS TOTAL FROM ECR WHERE NUMJRL=? AND PIECE=?"), 0, {numJl, piece});
        cancelled = ParseMt(FormatNum(FieldNumber(sum, "TOTAL"), AmountFormat())) == 0;
    }
    if (qint32(FieldNumber(head, "TYPEKVB")) == 3)
        db.Execute(QStringLiteral("UPDATE CPT SET CONSICLOTURE=NULL, CLOSAISIE=0 WHERE NUM=?"), {Variant::Long(qint32(FieldNumber(head, "CLOTNUM4119")))});
    if (cancelled)
        return false;
    IndivEntries indiv;
    const qint32 num4119 = qint32(FieldNumber(head, "NUM4119"));
    const qint32 noEcr = qint32(FieldNumber(head, "NOECR"));
    if (num4119 != 0) {
        if (qint32(FieldNumber(head, "TYPEKVB")) == 2)
            db.Execute(QStringLiteral("UPDATE CPT SET MIGRATION_NOECR=0, MIGRATION_DATE=NULL, REFCDC_NONMODIF=0 "
                                      "WHERE NUM=? AND (MIGRATION_NOECR=? OR MIGRATION_NOECR=?)"),
                       {num4119, noEcr - 1, noEcr - 800000 - 1});
        const double total = FieldNumber(head, "TOT");
        reverseClientEntry(num4119, isDoJournal(numJl) ? -total : total, {}, indiv);
    }
    Recordset transfer = db.OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE FROM ECR WHERE PIECE=? ORDER BY NUM"), 0, {piece});
    if (!transfer.Eof()
        && reverseEntry(qint32(FieldNumber(transfer, "NOECR")), int(FieldNumber(transfer, "AVANCE")), {Dating::LaterOfBoth, true, false, false}, indiv) != 0) {
        if (!indiv.list.isEmpty())
            SplitEcrIndiv(indiv.list, indiv.lastAdvance, 0);
        Centraliser();
    }
    return true;
}

} // namespace kvb
