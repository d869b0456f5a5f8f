#include "reports/selection/periodfigures.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "entry/feeaccounts/crpcenroots.h"
#include "platform/db/values/daoconstants.h"

#include <cmath>

namespace kvb {

namespace {

constexpr double periodfiguresZero = 0.01;

// The grouping key and the join of each kind: ordinary accounts by their NUM, collective accounts
// by the class of the accounts they gather, journals by their number.
struct PeriodSumsKind {
    const char* key;
    const char* from;
    const char* extra;
};

PeriodSumsKind periodfiguresKind(CptType kind)
{
    switch (kind) {
    case CptType::Collectif:
        return {"CPT.CLASSE", "ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM", " AND CPT.CLASSE<>''"};
    case CptType::Journal:
        return {"ECR.NUMJRL", "ECR", " AND ECR.NOECR>0"};
    default:
        return {"ECR.NUMCPT", "ECR", ""};
    }
}

} // namespace

ReportAccount ReportAccountOf(const platform::db::Recordset& cpt)
{
    ReportAccount account;
    account.num = qint32(RowNumber(cpt, "NUM"));
    account.type = CptType(int(RowNumber(cpt, "TYPE")));
    account.ncpt = RowText(cpt, "NCPT");
    account.jl = RowText(cpt, "JL");
    account.debit = RowNumber(cpt, "DEBIT");
    account.credit = RowNumber(cpt, "CREDIT");
    return account;
}

PeriodSums::PeriodSums(platform::db::Database db, const ReportPeriod& period)
{
    if (!period.Limited())
        return;
    read(db, period, CptType::Normal, ordinary_);
    read(db, period, CptType::Collectif, collective_);
    read(db, period, CptType::Journal, journal_);
}

void PeriodSums::read(platform::db::Database db, const ReportPeriod& period, CptType kind, Table& table)
{
    const PeriodSumsKind k = periodfiguresKind(kind);
    const QString head = QStringLiteral("SELECT ") + QLatin1String(k.key)
                         + QStringLiteral(" AS K, SUM(IIF(ECR.MT<0,-ECR.MT,0)) AS NEG, SUM(IIF(ECR.MT>0,ECR.MT,0)) AS POS FROM ")
                         + QLatin1String(k.from) + QStringLiteral(" WHERE (ECR.AVANCE=0 OR ECR.AVANCE IS NULL)")
                         + QLatin1String(k.extra);
    const QString tail = QStringLiteral(" GROUP BY ") + QLatin1String(k.key);
    // Journals count their lines' credits as debit.
    const bool swap = kind == CptType::Journal;
    const auto sum = [&](const QString& condition, const QList<platform::Variant>& values, bool before) {
        platform::db::Recordset rs = db.OpenRecordset(head + condition + tail, platform::db::dbOpenSnapshot, values);
        for (; !rs.Eof(); rs.MoveNext()) {
            OutsideSums& sums = table[RowText(rs, "K")];
            const double neg = RoundMtFormat(RowNumber(rs, "NEG"), 0);
            const double pos = RoundMtFormat(RowNumber(rs, "POS"), 0);
            (before ? sums.debitBefore : sums.debitAfter) = swap ? pos : neg;
            (before ? sums.creditBefore : sums.creditAfter) = swap ? neg : pos;
        }
        rs.Close();
    };
    if (period.HasFrom()) {
        // The conversion lines of the switch-over count before the period whatever their date.
        sum(period.conversion ? QStringLiteral(" AND (ECR.DATE<? OR ECR.DEV=2 OR ECR.DEV=3)") : QStringLiteral(" AND ECR.DATE<?"),
            {period.from}, true);
    }
    if (period.HasTo()) {
        // Those lines are already counted before: never twice.
        sum(period.conversion ? QStringLiteral(" AND ECR.DATE>? AND (ECR.DEV IS NULL OR (ECR.DEV<>2 AND ECR.DEV<>3))")
                              : QStringLiteral(" AND ECR.DATE>?"),
            {period.to}, false);
    }
}

OutsideSums PeriodSums::Of(const ReportAccount& account) const
{
    switch (account.type) {
    case CptType::Collectif:
        return collective_.value(account.ncpt.left(4));
    case CptType::Journal:
        return journal_.value(QString::number(account.jl.toInt()));
    default:
        return ordinary_.value(QString::number(account.num));
    }
}

double PeriodBalance(const ReportAccount& account, const OutsideSums& sums)
{
    return RoundMtFormat((account.credit - account.debit) - (sums.creditBefore - sums.debitBefore)
                             - (sums.creditAfter - sums.debitAfter),
                         0);
}

bool BalanceCodeKeeps(const QString& code, double periodBalance, bool consiClosed)
{
    const double size = std::fabs(periodBalance);
    if (code.isEmpty() || code == QLatin1String("TOUS"))
        return true;
    if (code == QLatin1String("SOLDES"))
        return size < periodfiguresZero;
    if (code == QLatin1String("NONSOLDES"))
        return size >= periodfiguresZero;
    if (code == QLatin1String("CONSISOLDENONCLO"))
        return size < periodfiguresZero && !consiClosed;
    const bool debit = code.startsWith(QLatin1String("DEB"));
    if (!debit && !code.startsWith(QLatin1String("CRE")))
        return true;
    const QString op = code.mid(3, 2);
    const QString amountText = code.mid(5).trimmed();
    // "DEB" or "CRE" without its operator and amount keeps nothing.
    if ((op != QLatin1String(">=") && op != QLatin1String("<=")) || amountText.isEmpty())
        return false;
    if (debit ? periodBalance > -periodfiguresZero : periodBalance < periodfiguresZero)
        return false;
    const double amount = ParseMt(amountText);
    return op == QLatin1String(">=") ? size >= amount : size <= amount;
}

} // namespace kvb

namespace kvb {

bool ReportFiltersKeep(const ReportCriteria& criteria, const platform::db::Recordset& cpt, const ReportAccount& account,
                       double periodBalance)
{
    if (!BalanceCodeKeeps(criteria.balance, periodBalance, !RowText(cpt, "CONSICLOTURE").isEmpty()))
        return false;
    return !criteria.crpcen || IsCptSoumisCRPCEN(account.ncpt);
}

} // namespace kvb
