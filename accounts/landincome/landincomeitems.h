// What the land-income tab lists for an owner: its buildings (rent owner), with the deductible
// share of their lots, or its farm leases.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>
#include <vector>

namespace kvb {

struct LandIncomeChoice {
    QString text;      // "001 - RUE DES LILAS 12 - LYON", or "12 - 4113-000002 MARTIN"
    qint32 num = 0;    // IMMEUBLE.NUM or BAILFERM.NUM
    QString shareText; // the lots' share ("30"), shares joined by "/" when they differ
};

// The buildings of the lots named on the owner's entry lines, of its own lots and of the lots of
// its co-ownerships, each once.
std::vector<LandIncomeChoice> RentOwnerBuildings(qint32 owner);

// The leases of the owner (its own and those of its entry lines), then those of its co-ownerships.
std::vector<LandIncomeChoice> FarmOwnerLeases(qint32 owner);

// The share the tab applies: that of a building whose lots agree, -1 when they differ; 0 for a
// farm lease.
double LandIncomeChoiceShare(const LandIncomeChoice& choice, bool farm);

// GetTauxDedFisc: a lot's DEDFISC (a negative share reads 0); 0 for a farm lease.
double GetTauxDedFisc(const platform::Variant& dedFisc, bool farm);

// The year of the accounting date (parameter 2).
int LandIncomeYear();

} // namespace kvb
