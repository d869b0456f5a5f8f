/*
 * Rebuilds a pointing session from the database for each journal of the reconciliation choice, and
 * hands its lines, piece totals and balances to the writer of the franc and euro pages. The entry
 * point turns each choice item into a journal code; the helper reads the account row, loads the
 * session and fills the print input. A journal without an account row or without lines is passed
 * over and adds no page.
 */
#include "reconciliation/print/switchoverreconciliations.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "reconciliation/choice/journalchoice.h"
#include "reconciliation/print/reconciliationprint.h"

namespace kvb {

namespace {

// The journal's statement, as the reconciliation window opened on the whole journal shows it.
void switchoverJournal(const QString& code, double euroRate)
{
    platform::db::Recordset journal = MainDb().OpenRecordset(QStringLiteral("SELECT JL, LIB, DEBIT, CREDIT FROM CPT WHERE TYPE=2 AND JL=?"),
                                                             platform::db::dbOpenSnapshot, {code});
    if (journal.Eof())
        return;
    const QString label = RowText(journal, "LIB").trimmed();
    const double balance = ReconciliationJournalBalance(RowNumber(journal, "DEBIT"), RowNumber(journal, "CREDIT"));
    journal.Close();
    // CPT is searched by the code as text, RBQ by its number: "05" finds the account and 5 finds
    // the lines.
    const qint32 number = qint32(code.toInt());
    PointingSession session({.journalCode = code,
                             .accountingBalance = balance,
                             .lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY PIECE,NUM"), {number}},
                             .totals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? GROUP BY PIECE ORDER BY PIECE"),
                                        {number}}});
    // The emptiness test, the piece totals and the bank balance below are all taken from the
    // session after this load.
    session.Reload();
    if (session.Rows().isEmpty())
        return;
    QHash<QString, double> totals;
    for (const QString& piece : session.Pieces())
        totals.insert(piece, session.PieceTotal(piece));
    const QString caption = QStringLiteral("Rapprochement bancaire : Journal ") + code + QStringLiteral(" \"") + label + u'"';
    // The suffix agrees with the query's ORDER BY PIECE. limitDate is not given and stays a null
    // date; validating stays false.
    const ReconciliationPrintInput input{.caption = caption,
                                         .journalCode = code,
                                         .accountingBalance = balance,
                                         .bankBalance = session.BankBalance(),
                                         .lines = session.Setup().lines,
                                         .pieceTotals = totals,
                                         .sortSuffix = QStringLiteral(" - par PIECE")};
    WriteSwitchOverReconciliationPages(input, caption + QStringLiteral(" AU ") + ReadPref(Pref::DateComptable), euroRate);
}

} // namespace

void PrintSwitchOverReconciliations(double euroRate)
{
    // Pads to two digits, so journal 5 is looked up as "05" and journal 12 as "12".
    for (const QString& item : ReconciliationJournalItems())
        switchoverJournal(QStringLiteral("%1").arg(ReconciliationJournalNumber(item), 2, 10, QLatin1Char('0')), euroRate);
}

} // namespace kvb
