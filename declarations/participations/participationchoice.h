// The unsettled participations of one notary's account that an entry line may settle, and the
// amount and label the chosen one gives the line.
#pragma once

#include "declarations/participations/participationlist.h"

namespace kvb {

struct ParticipationChoiceList {
    QString caption; // "Particaptions non-réglées … de " + account code + " " + LIB
    QList<ParticipationRow> rows; // latest note first, showing the note's object; a due one's total negated
    QList<double> noteTotals;     // each row's note total with its own sign
    QStringList cases;            // each row's case (PARTAR.AFFAIRE), "" for a participation due
};

// "AP" for the participations due, any other kind for those to receive. Only the participations
// whose note is on the account and which are not settled.
ParticipationChoiceList ChoosableParticipations(qint32 account, const QString& kind);

// The amount (the note's total, amount format) and the entry label of row index of the list: a
// receipt names the participation's case, a settlement the note's object.
struct ParticipationLineText {
    QString amount;
    QString label;
};
ParticipationLineText ParticipationLine(const QString& kind, const ParticipationChoiceList& list, int index);

// The label of a participation due's settlement: "?BENEF" stands for the payee, named or not.
QString ParticipationDueLabel(const ParticipationRow& row);

} // namespace kvb
