#include "shell/ui/startup/startuplastyear.h"

#include "core/files/operations/filetext.h"
#include "platform/os/paths/paths.h"
#include "shell/ui/menus/menutag.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

QString ReadLastYearLog(const QString& workFolder)
{
    const QString log = workFolder + QStringLiteral("Kvb.log");
    if (!QFileInfo::exists(platform::MapPath(log)))
        return QString();
    return ReadFileText(log).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).first();
}

QString ReopenedYearWarning(const QString& itemCaption, bool multiOffice, const QString& editionWord)
{
    const QString selected = QStringLiteral("L'exercice actuellement sélectionné est : ") + itemCaption;
    if (multiOffice)
        return QStringLiteral("Attention !\r\n\r\n") + selected;
    return QStringLiteral("Attention, vous n'êtes pas en ") + editionWord.toLower().trimmed()
         + QStringLiteral(" de l'Etude.\r") + selected;
}

} // namespace kvb
