// Account counters from a text file.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/year/maindb.h"
#include "platform/os/files/textfile.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/log/upgradelog.h"

#include <QFile>

namespace kvb {

void ImportNumEcrVerse()
{
    const QString path = OpenDbFolder() + QStringLiteral("NUMECRVERSE.TXT");
    if (!QFile::exists(path))
        return;
    const QStringList lines = platform::ReadTextLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        bool numOk = false;
        bool valueOk = false;
        const qint32 num = line.left(tab).trimmed().toInt(&numOk);
        const qint32 value = line.mid(tab + 1).trimmed().toInt(&valueOk);
        if (!numOk || !valueOk) {
            LogUpgradeError(RunningUpgradeStep(),
                            QStringLiteral("NUMECRVERSE.TXT ligne %1 ignorée : \"%2\"").arg(i + 1).arg(line), 0, QString());
            continue;
        }
        MainDb().Execute(QStringLiteral("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?"), {value, num});
    }
    QFile::remove(path);
}

} // namespace kvb
