/*
 * Gives the update marker's path, redirected afresh at each call.
 */
#include "core/workstation/quit/updatemarker.h"

#include "core/settings/componentfolder.h"

namespace kvb {

QString UpdateMarkerIni()
{
    return RedirectSysPathAppData(QStringLiteral("C:\\MAJKVB.INI"));
}

} // namespace kvb
