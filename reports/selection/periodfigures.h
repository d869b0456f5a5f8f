// The figures of the accounts of a report around its period: debit and credit before and after
// the period for every ordinary account, collective account and journal, read by a few grouped
// queries over ECR rather than one query per account; then the period balance of an account and
// the balance and CRPCEN filters that keep it or not.
#pragma once

#include "accounts/records/cptkinds.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "reports/selection/reportcriteria.h"
#include "reports/selection/reportperiod.h"

#include <QHash>
#include <QString>

namespace kvb {

struct OutsideSums {
    double debitBefore = 0, creditBefore = 0;
    double debitAfter = 0, creditAfter = 0;
};

// What a report knows of one CPT row.
struct ReportAccount {
    qint32 num = 0;
    CptType type = CptType::Normal;
    QString ncpt;
    QString jl;         // a journal's two-character code
    double debit = 0, credit = 0;
};

// The account on the current row of a CPT recordset.
ReportAccount ReportAccountOf(const platform::db::Recordset& cpt);

class PeriodSums {
public:
    // Reads the sums of every account of db outside the period (nothing when it is not limited).
    PeriodSums(platform::db::Database db, const ReportPeriod& period);

    // The sums of one account by its kind; 0 for a missing bound.
    OutsideSums Of(const ReportAccount& account) const;

private:
    using Table = QHash<QString, OutsideSums>;
    void read(platform::db::Database db, const ReportPeriod& period, CptType kind, Table& table);

    Table ordinary_, collective_, journal_;
};

// (credit - debit) of the account less its balances before and after the period, rounded.
double PeriodBalance(const ReportAccount& account, const OutsideSums& sums);

// The balance code of the selection (TOUS, SOLDES, NONSOLDES, DEB>=amount, CRE<=amount,
// CONSISOLDENONCLO) tested on a period balance; consiClosed: CONSICLOTURE holds something.
bool BalanceCodeKeeps(const QString& code, double periodBalance, bool consiClosed);

// The balance filter, then the CRPCEN one when the criteria ask it, on the account of cpt's row.
bool ReportFiltersKeep(const ReportCriteria& criteria, const platform::db::Recordset& cpt, const ReportAccount& account,
                       double periodBalance);

} // namespace kvb
