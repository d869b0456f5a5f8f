#include "shell/backup/backuphistory.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filetext.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"

#include <QStringList>

namespace kvb {

namespace {

const QString backuphistoryFolder = QStringLiteral("C:\\VEVAZUZ\\QZT\\");
const QString backuphistoryFile = backuphistoryFolder + QStringLiteral("HISTO.KVB");

} // namespace

void RecordBackupHistory(const QString& kind, const QString& destination, const QDateTime& when)
{
    try {
        MakeDirPath(backuphistoryFolder);
        const QStringList lines = ExistsFile(backuphistoryFile) ? platform::ReadTextLines(backuphistoryFile) : QStringList();
        qint64 last = 0;
        for (const QString& line : lines)
            last = qMax(last, line.section(QLatin1Char('\t'), 0, 0).trimmed().toLongLong());
        platform::AppendTextLines(backuphistoryFile,
                                  {QStringList({QString::number(last + 1), when.toString(QStringLiteral("dd/MM/yyyy")),
                                                when.toString(QStringLiteral("HH:mm:ss")), kind, destination})
                                       .join(QLatin1Char('\t'))});
    } catch (const platform::Error&) {
        // The journal only misses this line.
    }
}

} // namespace kvb
