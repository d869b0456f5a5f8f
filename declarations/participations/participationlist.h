// The participations to receive (PARTAR) and due (PARTAP, read from their "NOT2" notes) as the two
// windows list them: the selection by state, the sort, the notary filter, the rows with their note
// and account read in the same statement, and the states of the windows' buttons.
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace kvb {

enum class ParticipationKind { ToReceive, Due };

// The selection entries, by state: all, not accepted, accepted not settled, settled.
QStringList ParticipationSelections(ParticipationKind kind);
// The sort entries: "Date" / "Numéro", then "Notaire".
QStringList ParticipationSorts(ParticipationKind kind);

struct ParticipationRow {
    qint32 num = 0;    // PARTAR.NUM / PARTAP.NUM
    qint32 numJtx = 0; // the fee note, 0 for a participation entered by hand
    qint32 numCpt = 0; // the other notary's account
    QString ntaxe;     // the note's number, "" without note
    QString date;      // "DD/MM/YYYY"
    bool finished = false;
    QString accountClass;
    QString accountCode; // code as shown
    QString accountLib;
    QString ref;
    QString text; // the case (to receive) or the note's object (due)
    double total = 0; // as shown: the note's total, negated for a participation due
    QString accepted, planned, settled; // "DD/MM/YYYY" or ""
    QString Compte() const;             // CLASSE + "-" + LIB
};

// The ten cells a row shows in the lists and the chooser: number, date "DD/MM/YY", "T" when the
// note is finished, account, reference, case or object, total, the three dates.
std::array<QString, 10> ParticipationRowCells(const ParticipationRow& row);

struct ParticipationListing {
    QString label; // the selection's label, with the notary when filtered
    QList<ParticipationRow> rows;
};

// The list for a selection and sort (entry indexes) and a notary (account NUM, 0 or less: all).
ParticipationListing ListParticipations(ParticipationKind kind, int selection, int sort, qint32 notary);

// An account as the filter shows it: code + " " + LIB; "" when it does not exist.
QString ParticipationNotaryText(qint32 account);

// The participations to receive without account, removed as the window opens.
void DeleteParticipationsWithoutAccount();

// The window's buttons enabled for a row (nullptr: empty list), by index of Command1.
// To receive: 0 "Imprimer ACCNOT2" … 10 "Supprimer"; due: 0 "Imprimer NOT2" … 8 "Supprimer".
struct ParticipationButtonContext {
    bool entryAllowed = true;
    int profile = 0;
};
std::array<bool, 11> ParticipationButtons(ParticipationKind kind, const ParticipationRow* row,
                                          const ParticipationButtonContext& context);
int ParticipationButtonCount(ParticipationKind kind);

} // namespace kvb
