#include "letters/ui/savefailure.h"

#include "platform/uiservices/dialogservice.h"

#include <QDir>

namespace kvb {

void ReportLetterNotSaved(const QString& path)
{
    platform::ui::MsgBox(QStringLiteral("Le fichier \"") + QDir::toNativeSeparators(path)
                             + QStringLiteral("\" n'a pas pu être enregistré (dossier absent, disque plein ou fichier protégé)."),
                         platform::ui::vbExclamation, QStringLiteral("Enregistrer"));
}

} // namespace kvb
