// The structure and data conversions several upgrade steps run, on the open accounting-year
// database. Apart from CreateVoreliStructure and ImportLcriPrevYear, which ignore the failures
// they are said to, they trap nothing: a failure goes to the step.
#pragma once

#include <QString>

namespace kvb {

// The follow-up of dormant client accounts: VORELIHISTO, the new fields of VIREMENTS, VRTVALID,
// ECR and CPT, the title of account 41190000, ANC_REFCDC "" where Null. Errors ignored: a second
// run changes nothing.
void CreateVoreliStructure();

// field of table becomes Text(8) at its place, values kept; then a piece of one letter of
// "LRVBAF" and exactly six digits gets a seventh, a zero in front (one set-based update).
void WidenPiece8(const QString& table, const QString& field);

// DERNMVT of every account: the latest date of its posted lines (a carried-forward line "R*"
// counts with the date of its label, others with DATE when MT is not 0), Null when none counts.
// A closed-year copy (its path under "ANT") is left alone.
void RecalcDernMvt();

// CDANA of the rows of table with a NOMAO: "IP" for a publication whose label (dots removed)
// speaks of a capital gain, else "HY".
void FillVrtCdAna(const QString& table);

// From accounting year 2005, in the office's "KVB.MDB": the LCRI rows of the closed copies of the
// previous year appended to the open LCRI, each through a temporary copy "KVBTMP.MDB" opened in
// place of the database (always put back, the copy deleted). A copy that cannot be read is skipped.
void ImportLcriPrevYear();

// "NUMECRVERSE.TXT" of the data folder: each line "NUM<tab>number" sets NUMECRVERSE of that
// account; a bad line is skipped and logged; the file is then deleted.
void ImportNumEcrVerse();

} // namespace kvb
