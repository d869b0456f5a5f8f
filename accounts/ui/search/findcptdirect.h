// The account search run with FINDBIS, as the callers that answer at once when one account matches
// use it.
#pragma once

#include <QtGlobal>

namespace kvb {

class DFindCpt;

// None found answers none, one its NUM, several the dialog's answer once shown modally. The dialog
// is unloaded.
qint32 FindCptDirect(DFindCpt& dialog, qint32 none);

} // namespace kvb
