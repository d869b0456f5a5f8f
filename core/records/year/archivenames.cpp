/*
 * Builds and recognises the file names of closed years, starting from the name of the open
 * database. Stripping the extension and closing date gives a base name that the open database and
 * its year copies share, and GetArchPath matches the year list on it. The date parser ArchTextDate
 * serves both the names and the list's labels.
 */
#include "core/records/year/archivenames.h"

#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

// The file name without its extension and without a trailing 10-character date.
QString archivenamesStem(const QString& fileName)
{
    QString name = fileName;
    // The extension goes first, as the date is looked for in the last ten characters. A name made
    // of a date alone is kept whole, so the stem is never emptied by that step.
    if (name.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive))
        name.chop(4);
    if (name.size() > 10 && ArchTextDate(name.right(10)).isValid())
        name.chop(10);
    return name;
}

QString archivenamesFileName(const QString& path)
{
    // Backslashes are turned first because QFileInfo does not split on them on every platform.
    return QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
}

} // namespace

QDate ArchTextDate(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u'-', u'/');
    QDate date = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // The second pattern accepts days and months without a leading zero, such as "1/5/2016".
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return date;
}

QString GetArchBaseName(const QString& path)
{
    return archivenamesStem(archivenamesFileName(path)).toUpper();
}

QString ArchFolder()
{
    const QString current = MainDb().Name();
    const QString folder = QFileInfo(current).absolutePath() + u'/';
    if (IsArchiveDatabase(current))
        return folder;
    return platform::MapPath(QStringLiteral("ANT\\"), folder);
}

QString ArchDbPath()
{
    QString base = QFileInfo(MainDb().Name()).fileName();
    // Removes the extension by length, so the open database's name must end in a dot and three
    // letters.
    base.chop(4);
    base = base.toUpper();
    if (IsArchiveDatabase(MainDb().Name())) {
        // A year copy's name carries its closing date (or, in old offices, an 8-digit year stamp).
        if (base.size() > 10 && ArchTextDate(base.right(10)).isValid()) {
            base.chop(10);
        } else if (base.size() > 8) {
            const QString tail = base.right(8);
            bool digits = false;
            const qint64 value = tail.toLongLong(&digits);
            // Writing the number back with eight digits checks that the tail was plain digits:
            // "20091231" comes back the same and is cut, while "+1234567" parses but comes back as
            // "01234567" and stays.
            if (digits && QStringLiteral("%1").arg(value, 8, 10, QLatin1Char('0')) == tail)
                base.chop(8);
        }
    }
    return platform::MapPath(QStringLiteral("ARCH_") + base + QStringLiteral(".MDB"), ArchFolder());
}

QString GetArchPath(const QString& date, bool previousYear, const QList<ArchYearEntry>& years)
{
    const QDate closing = ArchTextDate(ReadPref(Pref::DateClotureExercicePrecedent));
    if (!closing.isValid())
        return QString();
    const QString current = MainDb().Name();
    const QFileInfo currentInfo(current);
    QString answer = currentInfo.absolutePath() + QStringLiteral("/ANT/")
                     + archivenamesStem(currentInfo.completeBaseName()) + closing.toString(QStringLiteral("dd-MM-yyyy"))
                     + QStringLiteral(".mdb");
    // When the open database already lies in ANT, the folder would be doubled; this brings it back
    // to one.
    answer.replace(QLatin1String("/ANT/ANT/"), QLatin1String("/ANT/"));

    QDate target = ArchTextDate(date);
    // Without a valid date the default name is returned at once, with neither the year list nor
    // the "XXX" test applied.
    if (!target.isValid())
        return answer;
    if (previousYear)
        target = target.addMonths(-12);
    // Moves to the month's last day after the year shift, so 29/02/2012 with previousYear becomes
    // 28/02/2011, and a year closing at month end covers it.
    target = QDate(target.year(), target.month(), target.daysInMonth());

    const QString base = GetArchBaseName(current);
    auto find = [&](int tolerance) {
        QString found;
        for (const ArchYearEntry& entry : years) {
            if (entry.kind != QLatin1String("ANT") || GetArchBaseName(entry.path).compare(base, Qt::CaseInsensitive) != 0)
                continue;
            // "DD/MM/YYYY au DD/MM/YYYY" is 10 + 4 + 10 = 24 characters, so the label must end
            // exactly with it.
            const QString span = entry.label.right(24);
            const QDate start = ArchTextDate(span.left(10));
            const QDate end = ArchTextDate(span.right(10));
            // There is no early exit, so of several copies that fit, the last in the list wins.
            if (start.isValid() && end.isValid() && start <= target && target <= end.addDays(tolerance))
                found = entry.path;
        }
        return found;
    };
    QString found = find(0);
    // The tolerance grows a day at a time so that the smallest gap wins: for 31/12/2009, a copy
    // ending 28/12/2009 is found at 3, before one ending 25/12/2009 could match at 6.
    for (int tolerance = 1; found.isEmpty() && tolerance <= 10; ++tolerance)
        found = find(tolerance);
    if (!found.isEmpty())
        answer = found;
    // The comparison ignores case but not the kind of separator, and it also applies to the
    // default name.
    return answer.compare(current, Qt::CaseInsensitive) == 0 ? QStringLiteral("XXX") : answer;
}

QString ArchiveInactiveMarker()
{
    return GetDataFolder() + QStringLiteral("ANT\\--- ARCHIVE INACTIVE ---");
}

bool ArchiveInactive()
{
    return ExistsFile(ArchiveInactiveMarker());
}

} // namespace kvb
