// The merge-variable table FUSION: one row per variable name and workstation. Only these routines
// write, delete and read it, each for the current workstation only, so that two workstations
// merging letters at the same moment never read each other's values.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace kvb {

struct RtfFieldPlan;

// The variables of the letters merged while one lives are kept in memory and read from there: a
// letter sets some hundred variables, each its own write to the disk otherwise. Made before the
// letter's ClearFusionVars (or around a run of letters) and kept until its fields are replaced.
// When the outermost one ends, the table gets the last letter's variables in one write; they are
// dropped when it ends by an exception.
class FusionLetterWrites {
public:
    FusionLetterWrites();
    ~FusionLetterWrites();
    FusionLetterWrites(const FusionLetterWrites&) = delete;
    FusionLetterWrites& operator=(const FusionLetterWrites&) = delete;

private:
    int exceptionsAtStart_;
};

// The run of letters under way: a number of its own for each outermost FusionLetterWrites, 0
// when none lives. What every letter of a run reads the same (the office, the templates) may be
// kept for the run under it.
quint64 FusionRunId();
// Calls release when the run under way ends, for what was kept for it alone; at once outside a run.
void AtFusionRunEnd(std::function<void()> release);

// Deletes the rows of the current workstation and those of workstation 0.
void ClearFusionVars();
// Writes the variable (name cut to 20 characters) for the current workstation.
void SetFusionVar(const QString& name, const QString& text);
// The variable's value for the current workstation; nothing when it has no row.
std::optional<QString> FusionVar(const QString& name);

// Every field of the RTF text replaced by its variable (an empty text when there is none), after
// "DEV1" and "DEV2" are set to the book and the other currency. The argument holds the merged
// text too.
QString ReplaceRtfFields(QString& text);
// The same for a text whose fields were planned once (PlanRtfFields, split form).
QString ReplaceRtfFields(const QString& text, const RtfFieldPlan& plan);

} // namespace kvb
