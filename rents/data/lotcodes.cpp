#include "rents/data/lotcodes.h"

namespace kvb {

QList<CodeCaption> ReversementCodes()
{
    return {{0, QStringLiteral("Garder à l'étude")}, {1, QStringLiteral("Reverser au propriétaire")}};
}

QList<CodeCaption> HonoCodes()
{
    return {{0, QStringLiteral("Voir fiche propriétaire")}, {1, QStringLiteral("Taux spécifiques à ce lot")}};
}

QList<CodeCaption> YesNoFlagCodes()
{
    return {{1, QStringLiteral("Oui")}, {0, QStringLiteral("Non")}};
}

} // namespace kvb
