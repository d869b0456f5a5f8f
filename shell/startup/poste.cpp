#include "shell/startup/poste.h"

#include <QFileInfo>

namespace kvb {

bool IsConsultationProgram(const QString& programPath)
{
    return QFileInfo(programPath).baseName().compare(QLatin1String("KVBC"), Qt::CaseInsensitive) == 0;
}

void RecordProgramPath(const QString& programPath)
{
    SetProgramExeName(QFileInfo(programPath).completeBaseName());
}

} // namespace kvb
