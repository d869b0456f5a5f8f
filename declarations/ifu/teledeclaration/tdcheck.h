// The check of a built teledeclaration file: every record read back from its line, its empty
// mandatory zones flagged (a lower-case "n" or "x" type), one text per record for the "Contrôle"
// column, and the tolerance granted to the commune of birth (R123).
#pragma once

#include "declarations/ifu/teledeclaration/tdrcmfile.h"
#include "declarations/teletd/tdlayout.h"

#include <QStringList>

namespace kvb {

class ProgressWindow;

// In an "R1" record of a legal entity (R113 filled) R115 and R118 to R124 become optional.
void RelaxLegalEntityRubrics(TdRecord& record);

// The mandatory zone is missing: a type "n" reading as 0 or an "x" left blank, in a declaration
// holding detail records; of the pairs R113/R114 and B017/B018 one filled is enough.
bool IsTdRubricMissing(const TdRecord& record, const TdRubric& rubric, int detailCount);

// The code a rubric is listed under: none for a code holding a ".", which only titles a group.
QString TdRubricShownCode(const TdRubric& rubric);

// The codes of the missing zones, in layout order.
QStringList TdMissingRubrics(const TdRecord& record, int detailCount);

// "OK", or "<n> anomalie (<codes>)" / "<n> anomalies (<codes>)", codes joined by ", ".
QString TdAnomalyText(const QStringList& codes);

struct TdCheck {
    int total = 0;
    int r123 = 0; // records whose commune of birth is missing
};

// Reads every row back with the kind's layouts (the R1 rule applied) and writes its control
// text, showing the share of rows done on the progress window when one is given; raises
// TdLayoutError on a line that carries no known record.
TdCheck CheckTdRows(const QString& kind, const QString& year, QList<TdFileRow>& rows, ProgressWindow* progress = nullptr);

// The share of detail records whose R123 is missing, "##0.##" as shown (4, 5,5).
QString TdR123Share(int r123, int detailCount);
bool TdR123Tolerated(int r123, int detailCount);

// The message shown when every anomaly is an R123 one, or "" when none is due.
QString TdR123Message(const TdCheck& check, int detailCount);

// "Aucune anomalie détectée dans cette déclaration " or "Cette déclaration comporte <n> anomalie(s) ! ".
QString TdAnomalyBanner(int total, int detailCount);

} // namespace kvb
