// The capping of a project's proportional emoluments under the 2016 and 2020 tariffs: the panel's
// explanation and its two capping lines, taken out and put back at every run so that a project
// never holds more than one pair.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

namespace kvb {

struct CanevasCappingPanel {
    bool visible = false;  // the capping was computed (a cappable line with emoluments)
    int state = 1;         // 1 nothing to adjust, 2 an adjustment applies ("Ecrêter" enabled)
    double adjustment = 0;
    QString caption;       // in the past tense once applied ("ramenés", "portés")
    QString tooltip;
};

// Recomputes the capping of the project, rewrites its capping lines, then the dependent lines.
// Nothing under the 1978 decree.
CanevasCappingPanel MaintainPictECRET(CanevasDocument& doc);

} // namespace kvb
