#include "closing/dayexport/gestionini8.h"

#include "core/workstation/posts/workstation.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/strings/strings.h"
#include "schema/upgrade/chart/ncpt8.h"

#include <QFile>

namespace kvb {

QStringList ConvertGestionIniLines(const QStringList& lines)
{
    QStringList converted;
    converted.reserve(lines.size());
    bool inAccounts = false;
    for (const QString& raw : lines) {
        QString line = platform::Trim(raw);
        if (line == QLatin1String("[GESTION_CPT]"))
            inAccounts = true;
        else if (line.startsWith(u'['))
            inAccounts = false;
        else if (inAccounts && line.indexOf(u'=') == 6)
            line = ConvertNcpt8(line.left(6)) + line.mid(6);
        converted.append(line);
    }
    return converted;
}

void ConvertGestionIniCpt8()
{
    const WorkstationSettings& settings = Workstation();
    const QString file = platform::MapPath(settings.RentProgFolder
                                           + (settings.RentProgClientSub == 1 ? QLatin1String("CLIENT\\") : QLatin1String())
                                           + QLatin1String("GESTION.INI"));
    if (!QFile::exists(file))
        return;
    const QStringList lines = platform::ReadTextLines(file);
    const QStringList converted = ConvertGestionIniLines(lines);
    QByteArray text;
    for (const QString& line : converted)
        text += platform::EncodeText(line, platform::TextEncoding::Windows1252) + "\r\n";
    QFile current(file);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return;
    current.close();
    platform::WriteTextLines(file, converted);
}

} // namespace kvb
