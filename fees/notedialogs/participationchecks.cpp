#include "fees/notedialogs/participationchecks.h"

#include "core/records/feenotes/feeformula.h"

namespace kvb {

const char* const kParticipationRefusal =
    "Le coefficient de participation ne peut être supérieur à 1 ou ajoutez le symbole pourcentage (%) !";
const char* const kParticipationMissing = "Veuillez saisir le coefficient de participation pour un émolument au moins !";
const char* const kParticipationTitle = "Saisie erronée";

namespace {

constexpr int participationchecksAccountBox = 0;
constexpr int participationchecksObjectBox = 8;

} // namespace

bool IsParticipationCoefficientValid(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    // No note: the accounting date's tariff.
    const double value = EvalTaxeFormula(text, nullptr, QString());
    return value > 0 && value <= 1;
}

ParticipationVerdict CheckParticipation(const QStringList& boxes, const QList<bool>& enabled)
{
    ParticipationVerdict verdict;
    bool anyCoefficient = false;
    for (int i = 0; i < boxes.size(); ++i) {
        if (i < enabled.size() && !enabled[i])
            continue;
        // The account is shown only and the object is free.
        if (i == participationchecksAccountBox || i == participationchecksObjectBox)
            continue;
        if (!IsParticipationCoefficientValid(boxes[i])) {
            verdict.box = i;
            verdict.message = QString::fromUtf8(kParticipationRefusal);
            return verdict;
        }
        anyCoefficient = anyCoefficient || !boxes[i].trimmed().isEmpty();
    }
    if (!anyCoefficient)
        verdict.message = QString::fromUtf8(kParticipationMissing);
    return verdict;
}

} // namespace kvb
