// The cumuls page of the accounting control's second time: the general ledger and the balance
// of the general accounts and of each auxiliary class run silently to the date for their totals,
// then one or two pages of those totals under the centralised lines' debit and credit.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace kvb {

// One group: its name and the four totals of its ledger and of its balance (cumulative debit,
// cumulative credit, debit balances, credit balances).
struct SecondTimeCumulsGroup {
    QString name;
    std::array<double, 4> ledger{};
    std::array<double, 4> balance{};
};

// The reports a group runs into the open job, its account type given (1 the general accounts,
// n + 1 class n); false when one failed.
struct SecondTimeCumulsReports {
    std::function<bool(int accountType)> ledger;
    std::function<bool(int accountType)> balance;
};

// The general accounts, then each class of the class table in its order: the ledger, then when
// it succeeded the balance, each run's totals kept. False at the first report that fails.
bool GatherSecondTimeCumuls(const SecondTimeCumulsReports& reports, QList<SecondTimeCumulsGroup>& groups);

// Draws the pages into the open job: the centralisation block (posted lines of an entry up to the
// date, "dd/MM/yyyy"), then each group, a new page before a group that would start below row 58.
void PrintSecondTimeCumuls(const QString& date, const QList<SecondTimeCumulsGroup>& groups);

} // namespace kvb
