#include "payments/printedlog/printedsearch.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/cptcode.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/strings/strings.h"

#include <QHash>
#include <cmath>

namespace kvb {

namespace {

QString printedText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? QString() : platform::CStr(value);
}

double printedNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? 0 : value.number();
}

QString printedAccount(const QString& classe, const QString& ncpt, const QString& lib)
{
    const bool general = classe.isEmpty() || classe == QLatin1String("0");
    const auto padded = [](const QString& text, int width) { return text.rightJustified(width, u'0'); };
    return (general ? padded(ncpt, 8) : padded(classe, 4) + u'-' + padded(ncpt, 6)) + u' ' + lib;
}

QString printedSqlNumber(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

void RepairLcriEntryNumbers()
{
    MainDb().Execute(QStringLiteral("UPDATE LCRI SET NOECR=(SELECT ECR.NOECR FROM ECR WHERE ECR.NUM=LCRI.NUMECR) "
                                    "WHERE NOECR=0 AND EXISTS (SELECT ECR.NUM FROM ECR WHERE ECR.NUM=LCRI.NUMECR)"));
}

QList<PrintedKind> PrintedKinds()
{
    QList<PrintedKind> kinds{{QStringLiteral("Reçus"), 0}};
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL, LIB FROM CPT WHERE TYPE=2 AND IMPRLC=1 AND NCPT LIKE '5*' AND NCPT NOT LIKE '53*' "
                       "AND NCPT NOT LIKE '511*' AND NCPT NOT LIKE '541*' ORDER BY JL"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = printedText(rs, QStringLiteral("JL"));
        kinds.append({QStringLiteral("Chèques - ") + code + u' ' + printedText(rs, QStringLiteral("LIB")), qint32(platform::Val(code))});
    }
    rs.Close();
    return kinds;
}

PrintedResult SearchPrintedLog(const PrintedCriteria& criteria, const QString& startText)
{
    PrintedResult result;
    QString conditions;
    QList<platform::Variant> parameters;
    if (criteria.byAddress && !criteria.address.trimmed().isEmpty()) {
        conditions += QStringLiteral(" AND ADR1 LIKE ?");
        parameters << QStringLiteral("*") + platform::LikeLiteral(criteria.address.trimmed()) + QStringLiteral("*");
        result.criteria << QStringLiteral("Adressé à : ").toUpper() + criteria.address;
    }
    if (criteria.account != 0) {
        conditions += QStringLiteral(" AND ECR.NUMCPT=?");
        parameters << criteria.account;
        result.criteria << QStringLiteral("COMPTE : ") + criteria.accountText;
    }
    if (criteria.byAmount) {
        const double amount = ParseMt(criteria.amount);
        const double tolerance = ParseMt(criteria.amountTolerance);
        const double low = std::min(amount - tolerance, amount + tolerance);
        const double high = std::max(amount - tolerance, amount + tolerance);
        conditions += QStringLiteral(" AND TOTAL>=") + printedSqlNumber(low) + QStringLiteral(" AND TOTAL<=") + printedSqlNumber(high);
        result.criteria << QStringLiteral("MONTANT : ") + criteria.amount + QStringLiteral("  -  ECART TOLÉRÉ : ") + criteria.amountTolerance;
    }
    const QDate day = QDate::fromString(criteria.date.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (criteria.byDate && day.isValid()) {
        const qint64 days = qint64(platform::Val(criteria.days));
        const QDate low = std::min(day.addDays(-days), day.addDays(days));
        const QDate high = std::max(day.addDays(-days), day.addDays(days));
        conditions += QStringLiteral(" AND ECR.[DATE]>=? AND ECR.[DATE]<=?");
        parameters << low << high;
        result.criteria << QStringLiteral("DU ") + low.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" AU ")
                               + high.toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (criteria.kind == 0) {
        conditions += QStringLiteral(" AND LEFT(LCRI.PIECE,1)='R'");
    } else {
        conditions += QStringLiteral(" AND LEFT(LCRI.PIECE,1)<>'R' AND NUMJL=?");
        parameters << criteria.kind;
    }
    if (criteria.state == 1)
        conditions += QStringLiteral(" AND ETAT=1");
    else if (criteria.state == 2)
        conditions += QStringLiteral(" AND ETAT=0");
    const std::optional<double> start = platform::ParseDateText(startText);
    conditions += QStringLiteral(" AND LCRI.[DATE]>=?");
    parameters << (start ? platform::CDate(*start) : platform::Variant(QDate(1899, 12, 30)));

    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LCRI.NUM AS LNUM, ECR.NUM AS ENUM, ECR.NOECR AS ENOECR, ECR.[DATE] AS EDATE, CPT.CLASSE, CPT.NCPT, CPT.LIB, "
                       "LCRI.PIECE AS LPIECE, ADR1, TOTAL, ECR.DEV AS EDEV, ECR.LIBELLE AS ELIB, ETAT "
                       "FROM (ECR INNER JOIN LCRI ON ECR.NUM=LCRI.NUMECR) INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE 1=1")
            + conditions + QStringLiteral(" ORDER BY ECR.NOECR, LCRI.NUM, ECR.NUM"),
        platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        PrintedRow row;
        row.lcriNum = qint32(printedNumber(rs, QStringLiteral("LNUM")));
        row.ecrNum = qint32(printedNumber(rs, QStringLiteral("ENUM")));
        row.noEcr = qint32(printedNumber(rs, QStringLiteral("ENOECR")));
        const platform::Variant date = rs.Value(QStringLiteral("EDATE"));
        if (platform::IsDate(date))
            row.date = platform::DateOfSerial(platform::CDate(date).number());
        const QString classe = printedText(rs, QStringLiteral("CLASSE"));
        const QString ncpt = printedText(rs, QStringLiteral("NCPT"));
        const QString lib = printedText(rs, QStringLiteral("LIB"));
        row.account = printedAccount(classe, ncpt, lib);
        row.accountCode = AccountCode(classe, ncpt) + u' ' + lib;
        row.piece = printedText(rs, QStringLiteral("LPIECE"));
        row.address = printedText(rs, QStringLiteral("ADR1"));
        row.total = printedNumber(rs, QStringLiteral("TOTAL"));
        row.dev = int(printedNumber(rs, QStringLiteral("EDEV")));
        row.label = printedText(rs, QStringLiteral("ELIB"));
        row.confirmed = printedNumber(rs, QStringLiteral("ETAT")) == 1;
        result.rows.append(row);
    }
    rs.Close();

    if (criteria.state != 1 && !result.rows.isEmpty()) {
        // The entry number and date show once for an entry line printed several times.
        QHash<qint32, qint32> firstLog;
        platform::db::Recordset first = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMECR, MIN(NUM) AS FIRSTNUM FROM LCRI GROUP BY NUMECR"), platform::db::dbOpenSnapshot);
        for (; !first.Eof(); first.MoveNext())
            firstLog.insert(qint32(printedNumber(first, QStringLiteral("NUMECR"))),
                            qint32(printedNumber(first, QStringLiteral("FIRSTNUM"))));
        first.Close();
        for (PrintedRow& row : result.rows)
            row.firstOfLine = firstLog.value(row.ecrNum, row.lcriNum) == row.lcriNum;
    }
    return result;
}

QString PrintedResultCaption(qsizetype rows)
{
    return rows == 0 ? QStringLiteral("Aucune pièce trouvée") : QString::number(rows) + QStringLiteral(" pièce(s) trouvée(s)");
}

} // namespace kvb
