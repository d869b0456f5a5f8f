#include "entry/reversal/accounttransfer.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "accounts/saving/autonumbers.h"
#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/cptcode.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/daoconstants.h"
#include "platform/db/field.h"
#include "platform/vb/conversions.h"

#include <cmath>

#include <map>
#include <vector>

namespace kvb {

namespace {

using TransferRow = std::map<QString, platform::Variant>;

const QString transferMarkHead = QStringLiteral("DÈS\u00A0LE ");

// Every field of the current row but those left out.
TransferRow transferRead(const platform::db::Recordset& rs, std::initializer_list<const char*> leftOut)
{
    TransferRow row;
    const platform::db::FieldCollection fields = rs.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const QString name = fields.Item(i).Name();
        bool kept = true;
        for (const char* out : leftOut)
            kept = kept && name.compare(QLatin1String(out), Qt::CaseInsensitive) != 0;
        if (kept)
            row[name] = rs.Value(i);
    }
    return row;
}

void transferWrite(platform::db::Recordset& table, const TransferRow& row)
{
    table.AddNew();
    for (const auto& [name, value] : row)
        table.SetValue(name, value);
    table.Update();
}

// Adds a line's amount to its account's totals (a debit as its absolute value).
void transferBook(qint32 num, double mt)
{
    MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?")
                            : QStringLiteral("UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?"),
                     {std::abs(mt), num});
}

void transferZeroTotals(TransferRow& row, qint32 noEcr, const QDate& day)
{
    row[QStringLiteral("DATE")] = day;
    row[QStringLiteral("NOECR")] = noEcr;
    row[QStringLiteral("CENTRALISE")] = 0;
    for (const char* total : {"DEBIT_CPT", "CREDIT_CPT", "DEBIT_JNL", "CREDIT_JNL"})
        row[QLatin1String(total)] = 0;
}

void transferMarker(platform::db::Recordset& table, qint32 num, qint32 noEcr, const QDate& day, const QString& label)
{
    TransferRow row{{QStringLiteral("NUMCPT"), num}, {QStringLiteral("NUMJRL"), 95}, {QStringLiteral("MT"), 0},
                    {QStringLiteral("LIBELLE"), label}, {QStringLiteral("AVANCE"), 0}};
    transferZeroTotals(row, noEcr, day);
    transferWrite(table, row);
}

QString transferCaption(qint32 num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    const QString caption = rs.Eof() ? QString() : GetCptCode(rs) + u' ' + RowText(rs, "LIB");
    rs.Close();
    return caption;
}

} // namespace

QString TransferReversalLabel(qint32 noEcr, const QDate& date, const QString& label)
{
    return QStringLiteral("ANNUL.\u00A0ECR. ") + QString::number(noEcr) + QStringLiteral(" DU ")
           + date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + label;
}

QString TransferMarkLabel(const QDate& date, const QString& label)
{
    const QString mark = transferMarkHead + date.toString(QStringLiteral("dd/MM/yyyy"));
    if (label.startsWith(QLatin1String("R*")))
        return label + QStringLiteral(" - ") + mark;
    if (label.startsWith(transferMarkHead))
        return label;
    return mark + QStringLiteral(" - ") + label;
}

qint32 ContrepasseCompte(qint32 accountNum, const QString& newTitle)
{
    platform::db::Database db = MainDb();
    platform::db::Recordset old = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {accountNum});
    if (old.Eof()) {
        old.Close();
        return 0;
    }
    TransferRow account = transferRead(old, {"NUM"});
    old.Close();
    account[QStringLiteral("LIB")] = newTitle;
    account[QStringLiteral("NCPT")] = GetNextNCptMeca(newTitle);
    account[QStringLiteral("DEBIT")] = 0;
    account[QStringLiteral("CREDIT")] = 0;
    platform::db::Recordset cpt = db.OpenRecordset(QStringLiteral("CPT"), platform::db::dbOpenTable);
    cpt.AddNew();
    const qint32 newNum = qint32(cpt.Value(u"NUM").number());
    for (const auto& [name, value] : account)
        cpt.SetValue(name, value);
    cpt.Update();
    cpt.Close();

    db.Execute(QStringLiteral("UPDATE CPTINTERV SET NUMCPT=? WHERE NUMCPT=?"), {newNum, accountNum});
    db.Execute(QStringLiteral("UPDATE OPPO SET NUMCPT=? WHERE NUMCPT=?"), {newNum, accountNum});
    db.Execute(QStringLiteral("UPDATE TAXE SET NUMKVB=? WHERE NUMKVB=?"), {newNum, accountNum});
    db.Execute(QStringLiteral("UPDATE TACHES SET NUMLIEN=? WHERE NUMLIEN=?"), {newNum, accountNum});

    std::vector<TransferRow> lines;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? AND NOT (MT=0 AND NUMJRL=95) ORDER BY DATE,NOECR,NUM"), 0,
        {accountNum});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back(transferRead(rs, {"NUM", "CENTRALISE"}));
    rs.Close();
    if (lines.empty())
        return newNum;

    const QDate day = ValueDate(ReadPref(Pref::DateComptable));
    qint32 noEcr = GetLastNoEcr(false, QString(), false);
    platform::db::Recordset ecr = db.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
    platform::Variant previous;
    for (const TransferRow& line : lines) {
        const platform::Variant oldNumber = line.at(QStringLiteral("NOECR"));
        if (previous.isEmpty() || platform::CStr(previous) != platform::CStr(oldNumber))
            ++noEcr;
        previous = oldNumber;
        const platform::Variant dev = line.at(QStringLiteral("DEV"));
        const int devKind = dev.isNull() || dev.isEmpty() ? 0 : int(dev.number());
        if (devKind != 0 && devKind != 3)
            continue;
        const double mt = line.at(QStringLiteral("MT")).number();
        const QDate date = ValueDate(line.at(QStringLiteral("DATE")));
        const QString label = platform::CStr(line.at(QStringLiteral("LIBELLE")));
        const bool advance = int(line.at(QStringLiteral("AVANCE")).number()) == 9;

        TransferRow reversal = line;
        reversal[QStringLiteral("MT")] = -mt;
        reversal[QStringLiteral("LIBELLE")] = TransferReversalLabel(qint32(oldNumber.number()), date, label);
        transferZeroTotals(reversal, noEcr, day);
        transferWrite(ecr, reversal);

        TransferRow repost = line;
        repost[QStringLiteral("NUMCPT")] = newNum;
        repost[QStringLiteral("LIBELLE")] = TransferMarkLabel(date, label);
        transferZeroTotals(repost, noEcr, day);
        transferWrite(ecr, repost);
        if (!advance) {
            transferBook(accountNum, -mt);
            transferBook(newNum, mt);
        }
    }
    transferMarker(ecr, accountNum, ++noEcr, day,
                   QStringLiteral("COMPTE CONTREPASSÉ AU PROFIT DE ") + transferCaption(newNum));
    transferMarker(ecr, newNum, ++noEcr, day,
                   QStringLiteral("CONTRE-PASSATION DU COMPTE ") + transferCaption(accountNum));
    ecr.Close();
    db.Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=1, CLOSUP=0, OPP='' WHERE NUM=?"), {accountNum});
    Centraliser();
    return newNum;
}

} // namespace kvb
