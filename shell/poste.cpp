#include "shell/poste.h"

#include <QFileInfo>

namespace kvb {

namespace {
bool consultationPost = false;
}

bool IsConsultationProgram(const QString& programPath)
{
    return QFileInfo(programPath).baseName().compare(QLatin1String("KVBC"), Qt::CaseInsensitive) == 0;
}

void RecordProgramPath(const QString& programPath)
{
    consultationPost = IsConsultationProgram(programPath);
}

bool IsConsultationPost()
{
    return consultationPost;
}

} // namespace kvb
