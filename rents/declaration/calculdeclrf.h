// The land-income declaration aid of one owner: every entry of the year on the owner's lots (or
// farm leases) classified into the rubrics of the return, per building the figures, the typed
// adjustments and the totals by formula, stored in DECLRF (one row per owner, building or lease,
// and rubric "RFL00" to "RFL50").
#pragma once

#include <QString>
#include <array>

namespace kvb {

inline constexpr int DeclRfRubrics = 51;

// The rubric of an entry's code (trimmed CODELF) and whether its amount is negated. monthZero:
// parameter 164 counts rents of month "00"; vatOwner: the owner has a VAT number; label: the
// entry's LIBELLE.
struct DeclRfClass {
    int rubric = 0;
    bool negated = false;
};
DeclRfClass ClassifyDeclRfEntry(const QString& code, bool farm, bool monthZero, bool vatOwner, const QString& label);

// The building formula of a rubric ("TOT=7+9+11+14" for 16), empty for the others.
QString DeclRfFormula(int rubric);

// CalculFormulesRF: each rubric 1 to 50 whose formula begins "TOT=" takes its result, in increasing
// order (a formula uses the totals of lower rubrics computed in the same pass).
void CalculFormulesRF(const std::array<QString, DeclRfRubrics>& formulas, std::array<double, DeclRfRubrics>& values);

// CalculDeclRF without print: computes the owner's aid for its buildings or, with farm, its farm
// leases, and writes its DECLRF rows. An owner without lot or lease gets no row.
void CalculDeclRF(qint32 owner, bool farm);

} // namespace kvb
