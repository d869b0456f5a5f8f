// The land-income declaration aid of one owner: every entry of the year on the owner's lots (or
// farm leases) classified into the rubrics of the return, per building the figures, the typed
// adjustments and the totals by formula, stored in DECLRF (one row per owner, building or lease,
// and rubric "RFL00" to "RFL50").
#pragma once

#include "rents/declaration/declrfadjustments.h"

#include <QString>
#include <array>
#include <vector>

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

using DeclRfValues = std::array<double, DeclRfRubrics>;
using DeclRfLists = std::array<QString, DeclRfRubrics>;

// A building's column of the printed aid: its rubrics after adjustments and formulas, its entry
// lists ("NUM/" each) and its number of lots with entries.
struct DeclRfColumn {
    qint32 building = 0;
    qint32 owner = 0;
    int lots = 0;
    DeclRfValues values{};
    DeclRfLists lists;
};

// What one computation of an owner hands to the print: kept in memory, so that another
// workstation's run or another feature's scratch table never mixes with it.
struct DeclRfOwnerRun {
    std::vector<DeclRfColumn> columns;
    std::vector<DeclRfReportLine> lines;
    DeclRfValues totals{};

    // Pages are printed for an owner with columns whose rubric 43 totals non-zero.
    bool Printable() const { return !columns.empty() && totals[43] != 0; }
};

// CalculDeclRF: computes the owner's aid for its buildings or, with farm, its farm leases, and
// writes its DECLRF rows (an owner without lot or lease gets no row). mode -1 computes and stores
// only; any other mode also keeps the columns of the buildings having a rubric 1 to 50 non-zero.
DeclRfOwnerRun CalculDeclRF(qint32 owner, bool farm, int mode);

// The computation and store only, as the owner account's tab asks for it.
void CalculDeclRF(qint32 owner, bool farm);

} // namespace kvb
