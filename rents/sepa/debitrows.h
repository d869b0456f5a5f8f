// The tenants to debit for one month, shared by the SEPA run and the plain direct-debit list:
// their amount (the due notice, less the housing-benefit share, plus arrears, less a credit, or
// the lease's own amount marked "!"), their debit date and what the lists print of them.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

struct DebitRow {
    qint32 cptNum = 0;
    QString accountCode; // class, "-", account number
    QString ncpt;
    QString noBail;
    QString name;        // JFC_NOM
    double amount = 0;
    bool marked = false; // the lease's own amount (PRELSEPA)
    QDate date;
    QString iban, bic, holder, bank, branch;
    QString oldBank, oldBranch, oldAccount, oldKey;
    QString mandateId;   // blanks removed
    QDate mandateDate;
    bool firstDebit = true; // LOC_SEPA_SEQTP other than "RCUR"
};

// The creditor: the bank account of the CDC journal (parameter 63) and the creditor identifier
// (parameter 377, upper-cased, blanks removed).
struct DebitCreditor {
    QString name, iban, bic, agency, ics, bankDetails;
};

// Payment modes of a tenant account.
inline constexpr int DebitModePlain = 3;
inline constexpr int DebitModeSepa = 5;

// The rows of the tenants paying by that mode, ordered by due day then label, those to debit
// (0.01 or more) only. period: "MM/YYYY".
std::vector<DebitRow> ReadDebitRows(platform::db::Database db, int mode, const QString& period);

DebitCreditor ReadDebitCreditor(platform::db::Database db);

// The debit date: the due day of the lease in the period when that date exists, else the 1st.
QDate DebitDate(int exigible, const QString& period);

// The IBAN era: the CDC's EDI version (parameter 334) is 8.5 or later, compared as a version.
bool DebitIbanEra();

} // namespace kvb
