#include "entry/deposit/interest/cdcinterestgrid.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/nativestatement.h"

namespace kvb {

namespace {

const QDate cdcNoMigration(2100, 12, 31);

bool cdcLegTwoValidated(qint32 num)
{
    return MainDbHasRows(QStringLiteral("SELECT NUM FROM VRTVALID WHERE NUM4119=? AND TYPEKVB=2 AND ETAT=1"), {num});
}

// The account's migration point: its recorded one when the move's second leg is validated, else
// the archived order of its new reference, then recorded on the account once validated.
QPair<qint32, QDate> cdcMigrationPoint(platform::db::Recordset& cpt, qint32 num, bool nvRef, const QString& ref)
{
    const qint32 recorded = qint32(RowNumber(cpt, "MIGRATION_NOECR"));
    if (recorded > 0) {
        if (cdcLegTwoValidated(num))
            return {recorded, RowDate(cpt, "MIGRATION_DATE")};
        return {0, cdcNoMigration};
    }
    if (!nvRef)
        return {0, cdcNoMigration};
    platform::db::Recordset order = MainDb().OpenRecordset(
        QStringLiteral("SELECT NOECR, DATE FROM VRTVALID WHERE IDAFF=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {ref});
    QPair<qint32, QDate> point{0, cdcNoMigration};
    if (!order.Eof())
        point = {qint32(RowNumber(order, "NOECR")), RowDate(order, "DATE")};
    order.Close();
    if (!cdcLegTwoValidated(num))
        return {0, cdcNoMigration};
    MainDb().Execute(
        QStringLiteral("UPDATE CPT SET MIGRATION_NOECR=?, MIGRATION_DATE=?, REFCDC_NONMODIF=1 WHERE NUM=?"),
        {point.first, point.second, num});
    return point;
}

// The account's lines up to the day, in entry order. One statement serves every account: the
// accounts are many and each has few lines.
QList<CdcInterestLine> cdcLines(platform::db::NativeStatement& statement, qint32 num, const platform::Variant& to)
{
    statement.BindInteger(1, num);
    statement.BindValue(2, to);
    QList<CdcInterestLine> lines;
    while (statement.Step())
        lines.append({qint32(statement.Number(0)), ValueDate(statement.Value(1, platform::db::DaoType::Date)),
                      int(statement.Number(2)), statement.Number(3)});
    return lines;
}

void cdcShare(CdcInterestGrid& grid, const CdcInterestRequest& request)
{
    QList<double> products;
    double total = 0;
    for (const CdcInterestRow& row : grid.rows) {
        products.append(row.segment.product);
        total += row.segment.product;
    }
    const QList<double> shares = CdcInterestShares(products, request.received);
    for (qsizetype i = 0; i < grid.rows.size(); ++i) {
        CdcInterestRow& row = grid.rows[i];
        row.share = shares.at(i);
        row.shareShown = total > 0 || row.share != 0;
        if (row.closedCase)
            ++grid.closedRows;
        else if (row.settled)
            ++grid.settledRows;
    }
    if (request.hideZeroShares)
        grid.rows.removeIf([](const CdcInterestRow& row) { return RoundMtFormat(row.share, 0) == 0; });
}

} // namespace

CdcInterestGrid CalculCdcInterest(const CdcInterestRequest& request, const std::function<void(int)>& progress)
{
    const bool newDoMode = NewDepositAccountMode();
    CdcInterestGrid grid;
    platform::db::Recordset cpt = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NCPT, LIB, DEBIT, CREDIT, JFC_PAYS, NV_DO, CONSICLOTURE, MIGRATION_NOECR, "
                       "MIGRATION_DATE FROM CPT WHERE CLASSE='4119' ORDER BY LIB"), platform::db::dbOpenSnapshot);
    cpt.MoveLast();
    const int count = qMax(1, cpt.RecordCount());
    cpt.MoveFirst();
    platform::db::NativeStatement lines(
        MainDb(), "SELECT NOECR, DATE, DEV, MT FROM ECR WHERE NUMCPT=?1 AND DATE<=?2 AND MT<>0 ORDER BY NOECR,NUM");
    const platform::Variant to = request.to;
    for (int done = 1; !cpt.Eof(); cpt.MoveNext(), ++done) {
        const qint32 num = qint32(RowNumber(cpt, "NUM"));
        const double balance = RoundMtFormat(RowNumber(cpt, "CREDIT") - RowNumber(cpt, "DEBIT"), 0);
        const QString ref = RowText(cpt, "JFC_PAYS").trimmed();
        const bool nvRef = GetCdcCptType(ref.toUpper()) == QStringLiteral("NV");
        const bool nvAccount = newDoMode && nvRef;
        if (!request.dropped.contains(num) && (!request.excludeSettled || balance != 0 || nvAccount)) {
            CdcInterestPeriod period{request.from, request.to, Settings().CounterValueRate, {}};
            if (newDoMode) {
                const QPair<qint32, QDate> point = cdcMigrationPoint(cpt, num, nvRef, ref);
                const bool oldDoAccount = !nvRef && RowNumber(cpt, "NV_DO") != 1;
                period.modeCounts = [point, oldDoAccount](const CdcInterestLine& line) {
                    return CdcInterestBeforeMigration(line, point.first, point.second, oldDoAccount);
                };
            }
            const bool closed = nvAccount && RowDate(cpt, "CONSICLOTURE").isValid();
            const QString label =
                RowText(cpt, "NCPT") + QStringLiteral(" ") + RowText(cpt, "LIB");
            for (const CdcInterestSegment& segment : CdcInterestSegments(cdcLines(lines, num, to), period))
                grid.rows.emplaceBack(CdcInterestRow{num, label, balance, ref, segment, nvAccount, closed, balance == 0, false, 0});
        }
        if (progress)
            progress(done * 100 / count);
    }
    cpt.Close();
    cdcShare(grid, request);
    return grid;
}

QStringList CdcInterestCells(const CdcInterestRow& row)
{
    const QString format = AmountFormat();
    const QString day = QStringLiteral("dd/MM/yyyy");
    return {QString::number(row.num),
            row.account,
            FormatMt(row.balance, format),
            row.segment.first.toString(day),
            row.segment.last.toString(day),
            FormatNum(row.segment.balance, format),
            FormatNum(row.segment.product, format),
            row.shareShown ? FormatNum(row.share, format) : QString()};
}

qint32 CdcInterestRowColor(const CdcInterestRow& row)
{
    if (row.closedCase)
        return 0xFF0000;
    if (row.settled && !row.newDo)
        return 0x0000FF;
    return 0;
}

} // namespace kvb
