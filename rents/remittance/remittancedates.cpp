#include "rents/remittance/remittancedates.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"

namespace kvb {

namespace {

QString remittancedatesClass(int kind)
{
    return kind == 1 ? QStringLiteral("4112") : QStringLiteral("4114");
}

} // namespace

QList<QDate> RemittanceDates(int kind)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 100 ECR.DATE AS D FROM ECR, CPT WHERE CPT.NUM=ECR.NUMCPT AND CPT.CLASSE=? AND ECR.CODELF='REV' "
                       "AND ECR.NOECR>1 GROUP BY ECR.DATE ORDER BY ECR.DATE DESC"),
        platform::db::dbOpenForwardOnly, {remittancedatesClass(kind)});
    QList<QDate> dates;
    for (; !rs.Eof(); rs.MoveNext())
        dates << RowDate(rs, "D");
    rs.Close();
    return dates;
}

QList<RemittanceOfDate> RemittancesOfDate(int kind, const QDate& date)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.NOECR AS NOECR, CPT.NUM AS OWNER FROM CPT, ECR WHERE ECR.NUMCPT=CPT.NUM AND CPT.CLASSE=? "
                       "AND ECR.DATE=? AND ECR.CODELF='REV' GROUP BY ECR.NOECR, CPT.NUM ORDER BY ECR.NOECR, CPT.NUM"),
        platform::db::dbOpenForwardOnly, {remittancedatesClass(kind), date});
    QList<RemittanceOfDate> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint32(RowNumber(rs, "NOECR")), qint32(RowNumber(rs, "OWNER"))});
    rs.Close();
    return rows;
}

QPair<qint32, qint32> RemittanceStatementRange(qint32 owner, const QDate& date)
{
    struct Line {
        qint32 num;
        QDate date;
        bool remittance;
    };
    QList<Line> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, DATE, CODELF FROM ECR WHERE NUMCPT=? ORDER BY DATE, NUM"), platform::db::dbOpenForwardOnly, {owner});
    qsizetype end = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        lines.append({qint32(RowNumber(rs, "NUM")), RowDate(rs, "DATE"), RowText(rs, "CODELF").trimmed() == QLatin1String("REV")});
        if (lines.last().remittance && lines.last().date == date)
            end = lines.size() - 1;
    }
    rs.Close();
    if (end < 0)
        return {0, 0};
    qsizetype start = end;
    while (start > 0) {
        const Line& before = lines.at(start - 1);
        if (before.remittance && before.date != date)
            break;
        --start;
    }
    return {lines.at(start).num, lines.at(end).num};
}

} // namespace kvb
