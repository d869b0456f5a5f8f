// Invented people and their addresses: a surname and a first name drawn from common French ones, a
// street number and name, and a commune of the shipped postcode data.
#pragma once

#include "demo/demorandom.h"

#include <QString>

namespace kvb {

struct DemoPerson {
    QString surname;
    QString firstName;
    QString street;
    QString postcode;
    QString town;

    // "DUPONT Marie", as an account title is written.
    QString Title() const { return surname + u' ' + firstName; }
};

DemoPerson MakeDemoPerson(DemoRandom& random);

} // namespace kvb
