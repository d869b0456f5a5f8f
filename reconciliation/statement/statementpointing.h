// The statement pointing (FEtebac's logic): the statement held in RELEVE, its balances, the runs
// that point its operations against the reconciliation under way through the session's
// PointePiece with the operation's date, the undoing of what the window pointed, and what keeping
// or deleting the statement does. Callable without the window.
#pragma once

#include "reconciliation/pointing/pointingsession.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kvb {

struct StatementBalances {
    QDate openingDate; // the earliest "01"
    double opening = 0;
    QDate closingDate; // the latest "07"
    double closing = 0;
    double operations = 0; // the sum of the "04" amounts
};

// The balances of the statement in RELEVE; false when it has no "01" or no "07" record.
bool ReadStatementBalances(StatementBalances& balances);
// The old balance and the operations make the new balance to the cent.
bool StatementBalancesConsecutive(const StatementBalances& balances);

// RELEVE gets the field PIECEKVB (the piece an operation was matched with) when it lacks it.
void EnsureStatementPieceField();

// The progress of a run: shows the text, lets pending events run and answers whether "Annuler"
// was pressed.
using StatementProgress = std::function<bool(const QString& text)>;

class StatementPointing {
public:
    StatementPointing(PointingSession& session, bool edi) : session_(session), edi_(edi) {}

    bool Edi() const { return edi_; }
    // "Pointer": POINTE and PIECEKVB cleared, then one run (PointeEDI or PointeETEBAC). Answers the
    // state shown (lEtat): "Relevé pointé !", "<n> ligne(s) non pointée(s) !", "0 ligne pointée !"
    // for an empty statement or reconciliation, "" after a stop, which undoes what the window
    // pointed.
    QString Run(const StatementProgress& progress);
    // Unpoints every piece this window pointed (sPiecesPointees) and empties the list.
    void DepointReleve();
    // Each piece pointed followed by "/". Tests alone: the tests read the pieces this run pointed.
    const QString& PiecesPointees() const { return piecesPointees_; }

private:
    QString runPass(const StatementProgress& progress);

    PointingSession& session_;
    bool edi_;
    QString piecesPointees_;
};

// What closing the window asks: nothing (no run, or a stopped one), or whether to keep a full or
// a partial pointing.
enum class StatementClosing { Silent, Full, Partial };
StatementClosing StatementClosingOf(const QString& etat);
QString StatementClosingQuestion(StatementClosing closing);

// A statement file once pointed: " pointé" before a three-letter extension, else at the end.
QString PointedStatementFileName(const QString& name);

// Closing with Yes: the statement file (file mode; "" otherwise) renamed as pointed, replacing an
// older one, renaming errors ignored; then, in one transaction, the EDI lines of the statement's
// account up to its last operation and every EDI line marked pointed deleted, and RELEVE emptied.
void KeepStatementPointing(const QString& fileName, const QString& account);

// "Tout supprimer": every EDI line of the account.
void DeleteEdiStatementLines(const QString& account);

} // namespace kvb
