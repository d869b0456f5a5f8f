/*
 * Turns the year list into popup items, maps a clicked item back to a path, and searches the
 * closed years for an account. File names carry the information: the base name of the open
 * database is cut from the front of a copy's name, and what follows is read as its closing date.
 * AntPopupItems and AntPopupAnswer must agree on the item indexes.
 */
#include "shell/years/archivepopup.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

namespace {

QString archivepopupSlashes(const QString& path)
{
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

QString CurrentDbBaseName(const QString& databasePath)
{
    const QString name = QFileInfo(databasePath).fileName();
    // Exactly four characters are cut, so the name must end in a dot and a three-letter extension.
    return name.left(name.size() - 4);
}

QString ArchiveFileName(const QString& archivePath)
{
    const QString path = archivepopupSlashes(archivePath);
    // The last "ANT\" counts, in capitals or not, and 4 is its length. A path without it gives
    // what follows its last backslash.
    const qsizetype at = path.lastIndexOf(QStringLiteral("ANT\\"), -1, Qt::CaseInsensitive);
    return at < 0 ? path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1) : path.mid(at + 4);
}

std::vector<AntPopupItem> AntPopupItems(const QList<ExerciceEntry>& entries, const QString& baseName)
{
    std::vector<AntPopupItem> items;
    // Copies are numbered from 4 because AntPopupAnswer gives 1 and 2 fixed meanings. Entries of
    // another kind use up no index.
    int index = 4;
    for (const ExerciceEntry& entry : entries) {
        if (entry.Kind != QLatin1String("ANT"))
            continue;
        // With base name "KVB", "KVB31122009.MDB" gives "31" and a made item, while "KVB.MDB"
        // gives ".M", which Val reads as 0.
        const QString day = ArchiveFileName(entry.Path).mid(baseName.size(), 2);
        items.push_back({index++, entry.Label, entry.Path, platform::Val(day) > 0});
    }
    return items;
}

QString AntPopupAnswer(int clicked, const std::vector<AntPopupItem>& items, const QString& currentPath)
{
    if (clicked == 1)
        return currentPath;
    if (clicked == 2)
        return QStringLiteral("***");
    for (const AntPopupItem& item : items) {
        if (item.index == clicked)
            return item.path;
    }
    return QString();
}

QString ArchiveDatePart(const QString& fileName, const QString& baseName)
{
    if (!fileName.startsWith(baseName, Qt::CaseInsensitive))
        return QString();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString part = (dot < 0 ? fileName : fileName.left(dot)).mid(baseName.size());
    // "31122009" is cut into "31/12/2009". The QDate check below then refuses digits that form no
    // date, such as "99992009".
    static const QRegularExpression digits(QStringLiteral("^\\d{6,}$"));
    if (digits.match(part).hasMatch())
        part = part.left(2) + QLatin1Char('/') + part.mid(2, 2) + QLatin1Char('/') + part.mid(4);
    return QDate::fromString(part, QStringLiteral("dd/MM/yyyy")).isValid() ? part : QString();
}

platform::db::Database FindCptArchives(qint32 accountNum, QString& accountingDate, const QList<ExerciceEntry>& entries)
{
    const QString baseName = CurrentDbBaseName(MainDb().Name());
    for (const ExerciceEntry& entry : entries) {
        // A copy whose name lacks the open database's base name or a valid date is passed over
        // without being opened.
        if (entry.Kind != QLatin1String("ANT") || ArchiveDatePart(ArchiveFileName(entry.Path), baseName).isEmpty())
            continue;
        platform::db::Database archive = platform::db::Database::Open(entry.Path, false, true);
        if (archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 4, {accountNum}).Eof()) {
            // Each archive without the account is closed before the next is opened; the one that
            // matches is returned open, so closing it is left to the caller.
            archive.Close();
            continue;
        }
        platform::db::Recordset pref = archive.OpenRecordset(QStringLiteral("SELECT * FROM PREF WHERE NUM=2"), 4);
        // A missing parameter row empties accountingDate. When no archive holds the account, the
        // caller's value stays untouched.
        accountingDate = pref.Eof() ? QString() : ValueText(pref.Value(u"PREF"));
        return archive;
    }
    return {};
}

} // namespace kvb
