/*
 * Weighs a fee note's emolument lines against the capping, writes the result into the note's
 * header and panel, and keeps two capping lines in the grid in step with it. MaintainPictECRET
 * drives the pass: it clears the panel's split, takes the posted or the computed branch, lets
 * CalculEcretement2 edit the lines, then refreshes the dependent lines, the totals and the
 * reduction panel. The split travels through note.capping, so CalculEcretement2 relies on
 * proportionalPart and formalityPart being up to date when it starts. ecretStadeInitial chooses
 * the branch: at 3 the capping is not computed again and CalculEcretement2 returns at once.
 */
#include "fees/note/capping/feecapping.h"

#include "fees/note/capping/cappingrule.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/capping/feereductionpanel.h"
#include "fees/note/feetotals.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// The note's lines as the capping reads them.
CappingOutcome feecappingFigures(const FeeNote& note, bool withFormalityCapping)
{
    std::vector<CappingLine> lines;
    lines.reserve(note.RowCount());
    for (int r = 1; r <= note.RowCount(); ++r) {
        lines.push_back({note.Cell(r, FeeCol::Compte), static_cast<int>(platform::Val(note.Cell(r, FeeCol::Serie))),
                         ParseMt(note.Cell(r, FeeCol::Qte)), ParseMt(note.Cell(r, FeeCol::Total))});
    }
    return ComputeCapping(lines, withFormalityCapping);
}

QString feecappingAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

// The prefixes also take in the capping accounts 70620190 and 70612900, so a posted note's capping
// lines freeze with the emoluments they adjust.
bool feecappingEmolumentLine(const QString& account)
{
    return account.startsWith(u"7061") || account.startsWith(u"7062");
}

// A posted capping: the saved explanation, the emolument lines frozen.
void feecappingPosted(FeeNote& note)
{
    note.capping.caption = note.header.ecretText;
    note.capping.postEnabled = false;
    for (int r = 1; r <= note.RowCount(); ++r) {
        if (feecappingEmolumentLine(note.Cell(r, FeeCol::Compte)))
            note.SetCell(r, FeeCol::PasMod, QStringLiteral("1"));
    }
    TotalGrid(note);
    note.capping.visible = true;
}

// Returns whether the capping applies.
bool feecappingCompute(FeeNote& note)
{
    FeeCappingPanel& panel = note.capping;
    const CappingOutcome f = feecappingFigures(note, false);
    note.header.ecretStade = 1;
    // Header figures and text are reset here so that those of an earlier pass do not outlive a
    // capping that no longer applies. The split stays at the 0 MaintainPictECRET gave it, which
    // blanks the quantity of a capping line still in the grid.
    if (!f.Applies()) {
        panel.caption = QStringLiteral("Non applicable aux émoluments de cette taxe.");
        note.header.ecretBase706 = 0;
        note.header.ecretMtAjust = 0;
        note.header.ecretText.clear();
        panel.postEnabled = false;
        panel.visible = false;
        return false;
    }
    note.header.ecretStade = f.stage;
    note.header.ecretBase706 = f.emoluments;
    note.header.ecretMtAjust = f.adjustment;
    panel.tooltip = f.tooltip;
    panel.proportionalPart = f.proportionalPart;
    panel.formalityPart = f.formalityPart;
    panel.caption = f.caption;
    panel.lineLabel = f.lineLabel;
    panel.postEnabled = f.stage == 2;
    note.header.ecretText = panel.caption;
    panel.visible = true;
    return true;
}

// The two groups of capping lines: the proportional emoluments, then the
// formality ones.
struct CappingGroup {
    // The capping account itself starts with root (70620190 starts with 7062), so a row is tested
    // against account first and lastRow takes only rows that are not capping lines.
    const char16_t* root;
    const char16_t* account;
    const char* label;
    double amount;
    // 0 means no such row. Rows start at 1 and shifts start at row 2 or later, so a 0 is never
    // moved.
    int cappingRow = 0;
    int lastRow = 0;
};

// Keeps the rows a group and the computation point at on their lines when a row
// comes or goes.
void feecappingShift(std::array<CappingGroup, 2>& groups, int& current, int at, int by)
{
    // After an insertion at row 5 (at 5, by 1), a row held as 5 becomes 6 and row 4 stays. After
    // row 5 is removed (at 6, by -1), row 6 becomes 5.
    for (CappingGroup& g : groups) {
        for (int* row : {&g.cappingRow, &g.lastRow}) {
            if (*row >= at)
                *row += by;
        }
    }
    if (current >= at)
        current += by;
}

void feecappingFill(FeeNote& note, const CappingGroup& g, int& current)
{
    const int r = g.cappingRow;
    note.SetCell(r, FeeCol::Nature, QString::fromUtf8(g.label).toUpper());
    // The sign goes into the quantity and the size into the price: an adjustment of -250 is
    // written as -1 at 250, and a zero one gets a blank quantity.
    note.SetCell(r, FeeCol::Qte, g.amount == 0 ? QString() : g.amount < 0 ? QStringLiteral("-1") : QStringLiteral("1"));
    note.SetCell(r, FeeCol::Prix, feecappingAmount(std::abs(g.amount)));
    // CalculLine works on the note's current row, so the capping line is made current for the call
    // and the caller's row is put back afterwards.
    note.SetCurrentRow(r);
    CalculLine(note, false);
    note.SetCurrentRow(current);
    // The amounts are compared as numbers, so a mere difference in how they are written does not
    // mark the note as changed.
    if (ParseMt(note.Cell(r, FeeCol::Total)) != ParseMt(note.Cell(r, FeeCol::Mt)))
        note.header.modif = true;
    note.SetColourClass(r, 3);
}

} // namespace

bool CalculEcretement(FeeNote& note)
{
    const CappingOutcome f = feecappingFigures(note, true);
    // When the capping does not apply, the header keeps its earlier figures, whereas
    // feecappingCompute resets them.
    if (f.Applies()) {
        note.header.ecretStade = f.stage;
        note.header.ecretBase706 = f.emoluments;
        note.header.ecretMtAjust = f.adjustment;
    }
    return f.found;
}

void CalculEcretement2(FeeNote& note, bool applicable)
{
    if (note.header.ecretStadeInitial == 3)
        return;
    std::array<CappingGroup, 2> groups = {{
        {u"7062", u"70620190", "écrêtement émol. proportionnels", note.capping.proportionalPart},
        {u"70612", u"70612900", "écrêtement émol. de formalités", note.capping.formalityPart},
    }};
    for (int r = 1; r <= note.RowCount(); ++r) {
        const QString account = note.Cell(r, FeeCol::Compte);
        for (CappingGroup& g : groups) {
            if (account.startsWith(QStringView(g.account)))
                g.cappingRow = r;
            else if (account.startsWith(QStringView(g.root)) && !IsCappingAccount(account))
                g.lastRow = r;
        }
    }
    int current = note.CurrentRow();
    for (CappingGroup& g : groups) {
        // A line is added only below an existing emolument line of its group. Without one, lastRow
        // is 0 and the group gets no capping line.
        if (!applicable || g.cappingRow != 0 || g.lastRow == 0)
            continue;
        // The identity is one above the highest in the grid, so it must be stored in the new row
        // before the next group asks for its own.
        const int id = note.GetUniqueID();
        const int r = note.InsertRow(g.lastRow + 1);
        feecappingShift(groups, current, r, 1);
        g.cappingRow = r;
        note.SetCell(r, FeeCol::Compte, QString::fromUtf16(g.account));
        note.SetCell(r, FeeCol::Tarif, QStringLiteral("A. 444-175"));
        note.SetCell(r, FeeCol::Prix, QStringLiteral("0,00"));
        note.SetCell(r, FeeCol::Total, QStringLiteral("0,00"));
        note.SetCell(r, FeeCol::Id, QString::number(id));
    }
    for (const CappingGroup& g : groups) {
        if (g.cappingRow != 0)
            feecappingFill(note, g, current);
    }
    // A capping line that carries nothing goes, unless it is one of the note's
    // very few lines.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        // The totals were just recomputed by feecappingFill, so a zero here is current. A line
        // with PasMod set stays even at zero, because it is already at least partly invoiced.
        const int r = g->cappingRow;
        if (note.RowCount() > 2 && r != 0 && platform::Val(note.Cell(r, FeeCol::PasMod)) == 0 &&
            ParseMt(note.Cell(r, FeeCol::Total)) == 0) {
            note.RemoveRow(r);
            feecappingShift(groups, current, r + 1, -1);
        }
    }
    // If the current row was the last one and has just been removed, the selection falls back to
    // the new last row.
    note.SetCurrentRow(std::min(current, note.RowCount()));
    note.recalculeNEXT();
    note.RenumLignes(1);
}

void MaintainPictECRET(FeeNote& note)
{
    if (note.header.millesime == 0) {
        MaintainRemEmol(note);
        return;
    }
    FeeCappingPanel& panel = note.capping;
    // Cleared before either branch: the posted branch and a capping that does not apply leave
    // these fields alone, and would otherwise show the previous pass's values.
    panel.tooltip.clear();
    panel.proportionalPart = 0;
    panel.formalityPart = 0;
    bool applicable = true;
    if (note.header.ecretStadeInitial == 3)
        feecappingPosted(note);
    else
        applicable = feecappingCompute(note);
    if (note.header.ecretStadeInitial == 2)
        panel.postEnabled = false;
    panel.postShown = note.header.ecretStadeInitial >= 2 && panel.postEnabled;
    // Meant for a note opened with its capping already posted; ComptabiliseEcretement sets
    // ecretFait, which keeps the notice off after a posting made in this session.
    panel.postedNotice = note.header.ecretStadeInitial == 3 && !note.header.ecretFait;
    CalculEcretement2(note, applicable);
    // The capping lines must be settled first, since the dependent lines and then the totals are
    // worked out from the grid as it now stands.
    CalculExit(note);
    TotalGrid(note);
    MaintainRemEmol(note);
}

void ComptabiliseEcretement(FeeNote& note)
{
    // The stage and the text must be set before MaintainPictECRET runs: the initial stage of 3
    // sends it to the posted branch, which copies ecretText into the panel's caption.
    note.header.ecretStade = 3;
    note.header.ecretStadeInitial = 3;
    note.header.ecretText = CappingCaptionApplied(note.header.ecretText);
    note.header.ecretFait = true;
    note.header.modif = true;
    MaintainPictECRET(note);
}

} // namespace kvb
