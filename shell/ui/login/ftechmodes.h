// The modes of a technician intervention, in the lists of both DCodTech and FTech: each entry
// carries as item data the activity-journal TYPE that records the intervention.
#pragma once

class QComboBox;

namespace kvb {

// "par téléphone" (11), "par télémaintenance" (12), "sur site" (17); the first one selected.
void FillInterventionModes(QComboBox& list);

} // namespace kvb
