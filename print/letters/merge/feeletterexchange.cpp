#include "print/letters/merge/feeletterexchange.h"

#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"

#include <QFileInfo>

namespace kvb {

QString FeeLetterExchangeFile()
{
    return QFileInfo(platform::MapPath(ProgramIniPath())).absolutePath() + QStringLiteral("/COURRIER_TAXE.INI");
}

} // namespace kvb
