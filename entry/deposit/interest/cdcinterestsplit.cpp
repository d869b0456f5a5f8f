#include "entry/deposit/interest/cdcinterestsplit.h"

#include "core/amounts/amounts.h"

#include <cmath>

namespace kvb {

namespace {

double cdcRound(double amount)
{
    return RoundMtFormat(amount, 0);
}

// A line's amount; the switch-over lines are converted only when a segment gathers its same-day
// lines.
double cdcAmount(const CdcInterestLine& line, double rate, bool convertSwitchOver)
{
    const double mt = cdcRound(line.mt);
    if (line.dev == 1 || (convertSwitchOver && line.dev == 2))
        return cdcRound(mt * rate);
    return mt;
}

// The running state of one account's walk.
struct CdcWalk {
    const CdcInterestPeriod& period;
    QList<CdcInterestSegment> rows;
    double bal = 0;
    double pend = 0;

    double product(const QDate& first, const QDate& last) const
    {
        return cdcRound(static_cast<double>(first.daysTo(last)) * (bal + pend));
    }

    void close(const QDate& first, const QDate& last, double product)
    {
        bal = cdcRound(bal + pend);
        if (bal != 0)
            rows.append({first, last, bal, product});
        pend = 0;
    }
};

} // namespace

bool CdcInterestBeforeMigration(const CdcInterestLine& line, qint32 migNo, const QDate& migDate, bool oldDoAccount)
{
    if (migNo < 1)
        return oldDoAccount;
    return line.noEcr <= migNo || line.date < migDate;
}

QList<CdcInterestSegment> CdcInterestSegments(const QList<CdcInterestLine>& lines, const CdcInterestPeriod& period)
{
    CdcWalk walk{period, {}, 0, 0};
    const auto modeCounts = [&period](const CdcInterestLine& line) {
        return !period.modeCounts || period.modeCounts(line);
    };
    qsizetype i = 0;
    while (i < lines.size()) {
        const CdcInterestLine& line = lines.at(i);
        ++i;
        if (line.dev == 2 || line.dev == 3 || !modeCounts(line))
            continue;
        if (line.date < period.from) {
            walk.pend = cdcRound(walk.pend + cdcAmount(line, period.counterRate, false));
            continue;
        }
        if (walk.pend != 0) {
            const QDate last = line.date.addDays(-1);
            walk.close(period.from, last, walk.product(period.from, last));
        }
        walk.pend = cdcRound(walk.pend + cdcAmount(line, period.counterRate, false));
        const QDate first = line.date;
        QDate end = period.to.addDays(1);
        bool lastSegment = true;
        if (i < lines.size()) {
            const bool passes = modeCounts(lines.at(i));
            while (passes && i < lines.size() && lines.at(i).date == first) {
                walk.pend = cdcRound(walk.pend + cdcAmount(lines.at(i), period.counterRate, true));
                ++i;
            }
            if (i < lines.size()) {
                end = lines.at(i).date;
                lastSegment = false;
            }
        }
        const QDate last = qMin(end.addDays(-1), period.to);
        const double product = walk.product(first, last);
        if (walk.pend != 0 || (product != 0 && lastSegment))
            walk.close(first, last, product);
    }
    if (walk.pend != 0)
        walk.close(period.from, period.to, walk.product(period.from, period.to));
    return walk.rows;
}

QList<double> CdcInterestShares(const QList<double>& products, double received)
{
    double total = 0;
    for (double product : products)
        total = cdcRound(total + product);
    QList<double> shares;
    double sum = 0;
    for (double product : products) {
        const double share = total > 0 ? qMax(0.0, cdcRound(product * received / total)) : 0.0;
        shares.append(share);
        sum = cdcRound(sum + share);
    }
    const double remainder = cdcRound(received - sum);
    if (shares.isEmpty() || std::abs(remainder) < 0.01 - 1e-9)
        return shares;
    qsizetype row = shares.size() - 1;
    while (row > 0 && !(shares.at(row) > 0 && cdcRound(shares.at(row) + remainder) >= 0))
        --row;
    shares[row] = cdcRound(shares.at(row) + remainder);
    return shares;
}

QString CdcExcludeSettledCaption(bool ticked, int settledRows, bool newDoMode)
{
    QString caption;
    if (!ticked && settledRows == 1)
        caption = QStringLiteral("Exclure l'opération relative à un compte 4119 soldé");
    else if (!ticked && settledRows > 1)
        caption = QStringLiteral("Exclure les %1 opérations relatives à des comptes 4119 soldés").arg(settledRows);
    else
        caption = QStringLiteral("Exclure les opérations relatives à des comptes 4119 soldés");
    if (newDoMode)
        caption += QStringLiteral(" (ancien DO uniquement)");
    return caption;
}

} // namespace kvb
