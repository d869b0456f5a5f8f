// The arithmetic and the wording of the capping ("écrêtement") of the proportional emoluments of a
// property sale under the 2016 and 2020 tariffs, shared by the fee note and the project editor:
// with the formality emoluments at most 10 % of their base, at least 90.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

// One line as the capping reads it.
struct CappingLine {
    QString account;
    int article = 0;   // the tariff article number
    double base = 0;   // the quantity or base
    double total = 0;
};

// How the emoluments are brought within the capping.
enum class CappingKind {
    None,           // within the ceiling and above the floor
    Ceiling,        // brought down to 10 % of the base
    CeilingToFloor, // the ceiling is below the floor: brought down to the floor
    Raise,          // raised to the floor
};

struct CappingOutcome {
    bool found = false;      // a cappable proportional line
    double proportional = 0; // P
    double base = 0;         // B
    double formalities = 0;  // F
    double emoluments = 0;   // E = P + F
    double ceiling = 0;      // C, 10 % of B in whole units
    double target = 0;       // what E is brought to
    double adjustment = 0;
    int stage = 1;
    CappingKind kind = CappingKind::None;
    // The adjustment's split between the two capping lines.
    double proportionalPart = 0;
    double formalityPart = 0;
    // Set only when the capping applies (found, P above 0).
    QString caption;   // "Emoluments de ... à ramener ..." or "Les émoluments de ..."
    QString tooltip;   // "Emol. prop. : ... + Emol. formalités : ..."
    QString lineLabel; // the capping line's label once posted ("ÉMOL. DE ... RAMENÉS À ...")

    bool Applies() const { return found && proportional > 0; }
};

constexpr double kCappingFloor = 90;

// The capping of the lines. A proportional line is a "706201" line other than a capping line whose
// article counts in the capping; formality lines are the "70612" ones, their own capping line
// counted only when asked.
CappingOutcome ComputeCapping(const std::vector<CappingLine>& lines, bool withFormalityCapping);

// The explanation put in the past tense once the adjustment is applied.
QString CappingCaptionApplied(QString caption);

} // namespace kvb
