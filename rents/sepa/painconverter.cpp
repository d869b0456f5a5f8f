#include "rents/sepa/painconverter.h"

#include "core/ini/exeexchangefile.h"
#include "platform/os/paths/paths.h"
#include "rents/sepa/painxml.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvb {

void ConvertPainExchange(const QString& exchangeFile, const QDateTime& created)
{
    const ExeExchangeFile exchange(exchangeFile);
    const QString command = exchange.Read(QStringLiteral("EXE"), QStringLiteral("CMD"));
    if (command != QLatin1String("PAIN_TXT2XML")) {
        exchange.WriteFailure(QStringLiteral("Commande de conversion inconnue : %1").arg(command));
        return;
    }
    const QString requestPath = exchange.Read(QStringLiteral("EXE"), QStringLiteral("PARAM1"));
    const PainRequestRead read = ReadPainRequest(requestPath);
    if (!read.error.isEmpty()) {
        exchange.WriteFailure(read.error);
        return;
    }
    const QString folder = QFileInfo(platform::MapPath(requestPath)).absolutePath() + u'/';
    const std::vector<PainXmlFile> files = PainXmlFiles(read.request, created);
    QStringList written;
    for (const PainXmlFile& file : files) {
        const QString name = PainXmlFileName(file.marker);
        QSaveFile out(folder + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.xml) != file.xml.size() || !out.commit()) {
            for (const QString& done : written)
                QFile::remove(folder + done);
            exchange.WriteFailure(QStringLiteral("Le fichier %1 n'a pas pu être écrit (%2).").arg(name, out.errorString()));
            return;
        }
        written << name;
    }
    exchange.Write(QStringLiteral("FILES"), QStringLiteral("COUNT"), QString::number(written.size()));
    for (int i = 0; i < written.size(); ++i)
        exchange.Write(QStringLiteral("FILES"), QStringLiteral("FILE%1").arg(i + 1), platform::ToWindowsPath(folder + written[i]));
    exchange.Write(QStringLiteral("EXE"), QStringLiteral("EXEERR"), QString());
    exchange.Write(QStringLiteral("EXE"), QStringLiteral("EXERESULT"), QStringLiteral("OK"));
}

} // namespace kvb
