// LettreReversement: the letter an owner receives when the office remits him his money (the
// remittance statement) or sends him the statement of his account over a period (the cumulative
// statement): his lines since a marker or over a period grouped by lot or farm lease, their totals
// and balances, one detail page per group, merged under the office letterhead into the work file
// the caller appends to its multi-letter document.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kvb {

// A payment line of the one-owner remittance dialog: its label and amount.
struct RemittancePaymentLine {
    QString label;
    double amount = 0;
};

struct RemittanceLetterRequest {
    qint32 owner = 0;              // CPT.NUM of the owner account
    // One date "DD/MM/YYYY", or a period: end date, TAB, start date. Left holding the end date.
    QString dateText;
    qint32 first = 0;              // ECR.NUM range, used when no period is given
    qint32 last = 0;               // nothing is done when not above 0
    bool remittance = true;        // false: a cumulative statement
    QString outputPath;            // the work file
    double remitted = 0;           // 0 when the remittance lines lie in the range
    // The dialog's payment lines (its data rows in order), when it gives them.
    QList<RemittancePaymentLine> payments;
    QString paymentMode;           // "" to take it from the owner's settings
    // A letter made alone shows the progress window itself, over its pages; in a run of letters
    // the window stays the caller's.
    bool ownProgress = false;
};

// True when the letter was written to the work file; false when the owner has no line in the
// range or period, or the letter could not be written.
bool LettreReversement(RemittanceLetterRequest& request);

// The letter of an owner's amount: the amount, a blank and the book currency, and when parameter
// 242 asks for the counter-value after the switch-over, a tab and the francs in parentheses.
QString RemittanceAmountText(double amount);

} // namespace kvb
