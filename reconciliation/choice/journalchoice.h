// What the journal choice of the bank reconciliation decides: the bank journals offered, the
// limit a pending cash count imposes on a journal, and the checks of the limit typed.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The items of the journal list: "JL - LIB" of each journal (CPT TYPE 2) whose account begins
// with 5 but not with 511, 53 or 5412 and that is open to entry, in code order.
QStringList ReconciliationJournalItems();

// The journal number of an item: the numeric value of its leading code.
qint32 ReconciliationJournalNumber(const QString& item);

// The journal's balance in the sign of its lines and of the bank's statements (credit positive):
// the posting gives the journal's own row a debit for each line credited, so the balance that the
// pointed and outstanding lines add up to is that row's DEBIT less its CREDIT.
double ReconciliationJournalBalance(double debit, double credit);

// The limit of one journal: free (the accounting date) or forced to the cash-count date with the
// texts that explain why.
struct InspectionLimit {
    QString limit;         // the accounting date, or the cash-count date when forced
    bool forced = false;
    QStringList notices;   // Label2(0) to Label2(2) when forced
    QString finishCaption; // the cash-count button's caption when forced
};

// While a cash count is pending (parameter 410 at 1), a journal on 512 or 542 with a debit
// balance of 0.01 or more and no archived statement on or after the cash-count date (parameter
// 411) must be reconciled at that date.
InspectionLimit LimiteInspection(const QString& item);

// "L'arrêté de caisse du … est terminé": clears the pending cash count (parameter 410) and the
// sending state of the inspection file.
void ResetInspectionSending();

enum class LimitCheck { Accepted, Invalid, AfterAccountingDate };

// The limit field losing the focus: ".", "-" and "," become "/", a date is completed against the
// accounting date; a blank text is accepted as it is. text is rewritten when it is a date.
LimitCheck CheckReconciliationLimit(QString& text);

// "Ok": a limit earlier than the euro switch-over date, once it is done, is refused with this
// message; "" when the limit may stand.
QString EuroLimitRefusal(const QString& limit);

} // namespace kvb
