// The CDC statements of a demonstration office's current account (the office journal) and their
// reconciliation. The account carries its bank details and the statement file the bank's
// transmission leaves (CFONB 120, in the data folder). Each month's statement arrives on the next
// month's first working day: it is read, pointed against the journal's outstanding pieces and the
// reconciliation is ended and archived, as the reconciliation windows do it. Once the office
// subscribes to CDCNet-EDI (demotransfers), its statements come that way instead.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

class DemoStatements {
public:
    // The account's bank details and statement file, written as the account card writes them.
    DemoStatements();

    // The day's statement (rank its place among the month's working days).
    void Day(const QDate& day, int rank);

private:
    // The journal's posted lines from the day after the last statement up to until, written as
    // the bank's statement file; false when there were none.
    bool writeStatement(const QDate& until);
    void reconcile(const QDate& limit);

    QString journal_;
    QString account_;  // the bank's account number (11 digits)
    QString file_;     // the statement file as the account holds it (relative to the data folder)
    QDate statementEnd_; // the last day the bank has stated
    double bankBalance_ = 0;
};

} // namespace kvb
