// The checks of the participation dialog DTaxeP: a coefficient per emolument line, from 0 excluded
// to 1, written as a fraction ("0.5", "1/3") or a percentage ("50%").
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Blank, or a fee formula whose value at the accounting date is above 0 and at most 1.
bool IsParticipationCoefficientValid(const QString& text);

extern const char* const kParticipationRefusal; // "Le coefficient de participation ne peut être supérieur à 1 ..."
extern const char* const kParticipationMissing; // "Veuillez saisir le coefficient de participation ..."
extern const char* const kParticipationTitle;   // "Saisie erronée"

// "Générer" over the boxes Text1(0) to Text1(8) (the account, the seven coefficients, the object),
// the disabled ones left out: the first invalid box with the refusal, or -1 with the missing
// message when no coefficient is given, or -1 without message when the note may be built.
struct ParticipationVerdict {
    int box = -1;
    QString message;
    bool accepted() const { return message.isEmpty(); }
};
ParticipationVerdict CheckParticipation(const QStringList& boxes, const QList<bool>& enabled);

} // namespace kvb
