#include "entry/levies/ifuvintage.h"

#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString IfuVintageFile()
{
    return GetDataFolder() + QStringLiteral("ANX\\IFU\\IFU.TXT");
}

int IfuVintage(const QString& section)
{
    const double value = platform::Val(ReadIniKey(section, QStringLiteral("MILLESIME"), QStringLiteral("0"), IfuVintageFile()));
    // A damaged file may hold anything: only a plausible year counts.
    return value >= 0 && value < 100000 ? int(value) : 0;
}

QString IfuVintageMessage(int required)
{
    const QString year = QString::number(required);
    return QStringLiteral("Attention !\r\n\r\nVotre programme nécessite une mise à jour produisant une déclaration "
                          "dématérialisée conforme au format ")
           + year + QStringLiteral(".\r\n\r\nLe format de fichier de télé-déclaration pour l'année ") + year
           + QStringLiteral(" sera disponible début année ") + QString::number(required + 1)
           + QStringLiteral(" et vous sera adressé dès sa disponibilité.");
}

bool VerifMillesime(const QString& declaration, int required, const QString& title)
{
    if (declaration != QLatin1String("TELEDEPOT"))
        return true;
    const int vintage = IfuVintage(declaration);
    if (vintage == 0 || vintage == required)
        return true;
    platform::ui::MsgBox(IfuVintageMessage(required), platform::ui::vbExclamation, title);
    return false;
}

bool IfuMonthlyOnline()
{
    return IfuVintage(QStringLiteral("2777")) >= 2018;
}

} // namespace kvb
