#include "schema/upgrade/steps/yearcopies.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

// "YYYYMMDD" from the name's "DD-MM-YYYY" after the base.
QString yearcopiesDateKey(const QString& stem, const QString& base)
{
    const QString date = stem.mid(base.length());
    return date.right(4) + date.mid(3, 2) + date.left(2);
}

} // namespace

QString OpenDbFolder()
{
    return QFileInfo(MainDb().Name()).absolutePath() + QLatin1Char('/');
}

QStringList YearCopiesOf(int year)
{
    const QString base = GetArchBaseName(MainDb().Name());
    const QDir folder(OpenDbFolder() + QStringLiteral("ANT"));
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!name.startsWith(base, Qt::CaseInsensitive) || !name.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive))
            continue;
        const QString stem = name.left(name.length() - 4);
        if (stem.right(4).toInt() == year && stem.right(4).size() == 4)
            copies.append(folder.filePath(name));
    }
    return copies;
}

QString LatestYearCopyOf(int year)
{
    const QString base = GetArchBaseName(MainDb().Name());
    QString latest;
    QString latestKey;
    for (const QString& path : YearCopiesOf(year)) {
        const QString name = QFileInfo(path).fileName();
        const QString key = yearcopiesDateKey(name.left(name.length() - 4), base);
        if (latest.isEmpty() || key > latestKey) {
            latest = path;
            latestKey = key;
        }
    }
    return latest;
}

} // namespace kvb
