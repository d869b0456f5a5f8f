#include "shell/startup/poste.h"

#include <QFileInfo>

namespace kvb {

void RecordProgramPath(const QString& programPath)
{
    SetProgramExeName(QFileInfo(programPath).completeBaseName());
}

} // namespace kvb
