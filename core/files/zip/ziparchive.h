// The zip archives in which the program keeps files: each entry bears the file's own name, so a
// file is found again by its name. An archive is never changed in place: it is written whole
// beside the old one and renamed over it only once complete, and an extracted file appears only
// once all its bytes are written, so a crash leaves the old archive or file intact.
// Paths here are native; failures come back as a French reason, never as an exception.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kvb {

// The number of entries; nothing when the file cannot be read as a zip archive.
std::optional<qint64> ZipEntryCount(const QString& nativeArchive);

// The entries' names as stored; nothing when the file cannot be read as a zip archive.
std::optional<QStringList> ZipEntryNames(const QString& nativeArchive);

// Adds each file under its own file name, replacing an entry of that name whatever its case;
// creates the archive when missing. Two files whose names differ only by case are refused. "" when done; otherwise the reason, and the archive is as
// before.
QString AddFilesToZip(const QString& nativeArchive, const QStringList& nativeFiles);

// Adds each file under the entry name given with it ("Canevas/TARIF2016/ACTE.CAN"), replacing an
// entry of that name whatever its case; creates the archive when missing. "" when done; otherwise
// the reason, and the archive is as before. fast compresses at the quickest level, for archives
// taken before a change, where the wait matters more than the size.
struct ZipEntrySource {
    QString nativeFile;
    QString entryName;
};
QString AddNamedFilesToZip(const QString& nativeArchive, const QList<ZipEntrySource>& files, bool fast = false);

// Takes out the entries of these names (case ignored). "" when done, also when none was there;
// otherwise the reason, and the archive is as before. An archive left without entries is removed.
QString RemoveFromZip(const QString& nativeArchive, const QStringList& entryNames);

// Writes into nativeFolder every entry, or with fileName only the entries of that file name
// (case ignored, whatever folder they were stored under, written under their stored file name),
// replacing files of the same name; each keeps the date it was stored with. An entry that would
// land outside the folder is refused. The entries are extracted into a fresh folder beside it and
// moved in only once every one is whole, so a refused archive (a name leaving the folder, a bad
// CRC, an entry longer than it says) leaves the folder as it was.
// "" when done; otherwise the reason.
QString ExtractFromZip(const QString& nativeArchive, const QString& nativeFolder,
                       const QString& fileName = QString());

} // namespace kvb
