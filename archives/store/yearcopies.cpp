#include "archives/store/yearcopies.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kvb {

namespace {

QStringList yearcopiesFiles(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::NoSort);
}

} // namespace

QString YearCopyPref(platform::db::Database year, int num)
{
    const platform::db::Recordset rs =
        year.OpenRecordset(QStringLiteral("SELECT PREF FROM PREF WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    return rs.Eof() || rs.Value(u"PREF").isNull() ? QString() : platform::CStr(rs.Value(u"PREF")).trimmed();
}

QList<ArchExercice> ListArchivesExercice()
{
    QList<ArchExercice> list;
    list.append({MainDb().Name(), ReadPref(Pref::DateReouvertureExercice), ReadPref(Pref::DateComptable)});
    const QString folder = ArchFolder();
    const QString current = QFileInfo(MainDb().Name()).completeBaseName().toUpper();
    for (const QString& name : yearcopiesFiles(folder, QStringLiteral("KVB*.MDB"))) {
        if (!name.startsWith(QLatin1String("KVB"), Qt::CaseInsensitive) || GetArchBaseName(name) != current)
            continue;
        platform::db::Database year = platform::db::Database::Open(folder + name, false, true);
        QString accounting = YearCopyPref(year, int(Pref::DateComptable));
        const QString reopening = YearCopyPref(year, int(Pref::DateReouvertureExercice));
        year.Close();
        const QDate date = ArchTextDate(accounting);
        if (date.isValid() && (date.month() == 12 && date.day() >= 25))
            accounting = QStringLiteral("31/12/") + QString::number(date.year());
        list.append({folder + name, reopening, accounting});
    }
    return list;
}

QString ArchRebuildBase(const QString& databasePath)
{
    const QString name = QFileInfo(databasePath).completeBaseName().toUpper();
    const QString rest = name.mid(3);
    bool digits = false;
    const int number = rest.toInt(&digits);
    if (name.startsWith(QLatin1String("KVB")) && digits && QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')) == rest)
        return name;
    int cut = 0;
    while (cut < name.size() && name.at(cut) >= u'A' && name.at(cut) <= u'Z')
        ++cut;
    return name.left(cut);
}

QList<ArchYearCopy> ListArchYearCopies(const QString& folder, const QString& base, QString* unreadable)
{
    QList<ArchYearCopy> copies;
    for (const QString& name : yearcopiesFiles(folder, base + QStringLiteral("*.mdb"))) {
        if (!name.startsWith(base, Qt::CaseInsensitive) || !ArchTextDate(name.mid(base.size(), 10)).isValid())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (unreadable)
            *unreadable = path;
        platform::db::Database year = platform::db::Database::Open(path, false, true);
        const QDate accounting = ArchTextDate(YearCopyPref(year, int(Pref::DateComptable)));
        if (YearCopyPref(year, int(Pref::ExerciceClotureSousWindows)) == QLatin1String("1") && accounting.isValid()) {
            const QDate reopening = ArchTextDate(YearCopyPref(year, int(Pref::DateReouvertureExercice)));
            ArchYearCopy copy;
            copy.path = path;
            copy.sortKey = accounting.toString(QStringLiteral("yyyyMMdd"))
                           + (reopening.isValid() ? reopening.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000"))
                           + QFileInfo(path).lastModified().toString(QStringLiteral("yyyyMMdd - HHmmss"));
            copy.accounts = year.TableDefs()[QStringLiteral("CPT")].RecordCount();
            copies.append(copy);
        }
        year.Close();
    }
    if (unreadable)
        unreadable->clear();
    std::stable_sort(copies.begin(), copies.end(),
                     [](const ArchYearCopy& a, const ArchYearCopy& b) { return a.sortKey < b.sortKey; });
    return copies;
}

} // namespace kvb
