#include "reports/dashboard/tdbduration.h"

#include "core/settings/programini.h"
#include "platform/uiservices/dialogservice.h"

#include <QElapsedTimer>
#include <QTime>

namespace kvb {

void ShowTdbDuration(const QElapsedTimer& elapsed)
{
    if (ReadProgramParam(QStringLiteral("DUREE_TDB"), QStringLiteral("0")).toInt() != 0)
        platform::ui::MsgBox(QStringLiteral("Durée TDB : ") + QTime(0, 0).addMSecs(int(elapsed.elapsed())).toString(QStringLiteral("hh:mm:ss")));
}

} // namespace kvb
