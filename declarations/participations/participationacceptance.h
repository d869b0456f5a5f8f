// What the office's own ACCNOT2 fee note of a participation to receive starts from ("Acceptation..."
// of the window): the row's header values and its seven brackets as the note's share lines.
#pragma once

#include "fees/noteside/feeparticipationlines.h"

#include <QString>
#include <array>
#include <optional>

namespace kvb {

struct ParticipationAcceptance {
    qint32 account = 0; // NUMCPT
    QString ref;
    QString date;       // "DD/MM/YYYY"
    QString affaire;
    int decree = 0;     // IDECRET
    int vatKind = 0;    // ITYPETAUX: 0 normal, 1 reduced, 2 zero
    std::array<FeeParticipationShare, 7> shares;
};

// Plain brackets give their values as typed; tariff-based ones only when their series is
// "A. 444-175", their coefficient is above 0 or their emolument is (a formula always is): the
// emolument stands for a nil base and, evaluated at the deed date, goes before the percentage.
// Nothing when the row is gone.
std::optional<ParticipationAcceptance> ReadParticipationAcceptance(qint32 num);

} // namespace kvb
