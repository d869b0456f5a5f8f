/*
 * Files documents into numbered zip archives that sit in the same folder, and brings them back.
 * Each public function builds a series, which scans the folder once, then extracts from the
 * archives in number order or adds to one of them. A series shows the folder as it was when built,
 * so it has to be built anew after archives change. A file that is filed or moved leaves its place
 * only after the step that stored it elsewhere reports success.
 */
#include "core/files/folders/folderarchives.h"

#include "core/files/folders/folderentries.h"
#include "core/files/zip/ziparchive.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/format/format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <map>

namespace kvb {

namespace {

constexpr int folderarchivesLastNumber = 9999;
constexpr qint64 folderarchivesMaxEntries = 300;
constexpr double folderarchivesMaxMegabytes = 10;

// The archives of one name in one folder, found whatever the case of their names; finding them
// first gives a legacy archive, named without a number, the number 1 when it is free.
class FolderarchivesSeries {
public:
    FolderarchivesSeries(QString nativeFolder, QString name, QString extension)
        : folder_(std::move(nativeFolder)), name_(std::move(name)), extension_(std::move(extension))
    {
        // The scan has to come first, since the renaming relies on the legacy path and the numbers
        // it finds. Building a series can therefore rename a file on disk, even for a caller that
        // only extracts.
        scan();
        giveLegacyNumberOne();
    }

    const QString& folder() const { return folder_; }

    // Existing archives by number, in number order.
    const std::map<int, QString>& existing() const { return existing_; }

    // The path of archive n, existing or to be made.
    QString pathOf(int number) const
    {
        // An archive that exists keeps its name as written on disk; otherwise the name is
        // composed, so "ERR" and 12 give "ERR0012.zip".
        const auto found = existing_.find(number);
        if (found != existing_.end())
            return found->second;
        return folder_ + QLatin1Char('/') + name_ + platform::Format(platform::Variant(number), QStringLiteral("0000"))
            + extension_;
    }

    int firstMissing() const
    {
        // The first gap is the answer, not the highest number plus one: with archives 1, 2 and 4
        // it is 3, and with none it is 1.
        int number = 1;
        while (existing_.count(number))
            ++number;
        return number;
    }

private:
    void scan()
    {
        // Name and extension are escaped so that a dot in a folder name matches only a dot. The
        // anchoring asks for exactly four digits: "ERR001.zip" and "ERR00001.zip" stay out of the
        // series "ERR".
        const QRegularExpression numbered(
            QRegularExpression::anchoredPattern(QRegularExpression::escape(name_) + QLatin1String("(\\d{4})")
                                                + QRegularExpression::escape(extension_)),
            QRegularExpression::CaseInsensitiveOption);
        const QString legacyName = name_ + extension_;
        const QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& file : files) {
            const QRegularExpressionMatch match = numbered.match(file);
            // A name that does not match and one numbered "0000" both give 0, which is below the
            // range and leads on to the legacy test.
            const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
            if (number >= 1 && number <= folderarchivesLastNumber)
                existing_.emplace(number, folder_ + QLatin1Char('/') + file);
            else if (file.compare(legacyName, Qt::CaseInsensitive) == 0)
                legacy_ = folder_ + QLatin1Char('/') + file;
        }
    }

    void giveLegacyNumberOne()
    {
        // When number 1 is taken, or the renaming below fails, the legacy archive keeps its name
        // and stays out of the series.
        if (legacy_.isEmpty() || existing_.count(1))
            return;
        const QString first = pathOf(1);
        if (QFile::rename(legacy_, first))
            existing_.emplace(1, first);
    }

    QString folder_;
    QString name_;
    QString extension_;
    QString legacy_;
    std::map<int, QString> existing_;
};

// The series named after the folder that holds the native path.
FolderarchivesSeries folderarchivesOfFolder(const QString& nativePath)
{
    // A path such as ".../EDI-LOG/ERR/A.TXT" gives the folder name "ERR", and so the archives
    // "ERR0001.zip" onwards.
    const QString folder = QFileInfo(nativePath).absolutePath();
    return FolderarchivesSeries(folder, QFileInfo(folder).fileName(), QStringLiteral(".zip"));
}

bool folderarchivesIsFile(const QString& path)
{
    return QFileInfo(platform::MapPath(path)).isFile();
}

// Replaces target by a copy of source, written whole before it takes target's place, so a failed
// copy leaves target as it was; says so when it fails.
bool folderarchivesCopy(const QString& source, const QString& target)
{
    QFile in(platform::MapPath(source));
    QSaveFile out(platform::MapPath(target));
    bool copied = QFileInfo(in).isFile() && in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (copied && !in.atEnd()) {
        // Reads up to 1 << 20 bytes, one mebibyte, at a time, so a large file is not held whole in
        // memory. An empty chunk before the end counts as a failed read and prevents the commit.
        const QByteArray chunk = in.read(1 << 20);
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    if (copied && out.commit())
        return true;
    platform::ui::MsgBox(QStringLiteral("Le fichier %1 n'a pas pu être copié vers %2.").arg(source, target),
                         platform::ui::vbExclamation);
    return false;
}

} // namespace

void ZipFolderToArchives(const QString& archivePath)
{
    const QString fileName = platform::FileNameOfPath(archivePath);
    const QString nativeFolder = QFileInfo(platform::MapPath(archivePath)).absolutePath();
    // The last four characters are taken as the extension, dot included: "RBQ.ZIP" splits into
    // "RBQ" and ".ZIP". The caller has to pass an extension of three letters.
    const FolderarchivesSeries series(nativeFolder, fileName.left(fileName.size() - 4), fileName.right(4));
    for (const auto& [number, archive] : series.existing()) {
        const QString reason = ExtractFromZip(archive, nativeFolder);
        if (!reason.isEmpty())
            platform::ui::MsgBox(reason, platform::ui::vbExclamation);
    }
}

void ZipAndMoveFile(const QString& source, const QString& target)
{
    const QString fileName = QFileInfo(platform::MapPath(source)).fileName();
    const FolderarchivesSeries series = folderarchivesOfFolder(platform::MapPath(source));
    QStringList unreadable;
    // The file is looked for before each extraction, so a file still loose in the folder opens no
    // archive, and the search ends at the first archive that brings it back.
    for (auto archive = series.existing().begin();
         archive != series.existing().end() && !folderarchivesIsFile(source); ++archive) {
        const QString reason = ExtractFromZip(archive->second, series.folder(), fileName);
        if (!reason.isEmpty())
            unreadable << reason;
    }
    // When both paths are the same, the removal below would delete the very file just brought
    // back.
    const bool sameFile = platform::MapPath(target) == platform::MapPath(source);
    if (!sameFile)
        QFile::remove(platform::MapPath(target));
    // Archives that could not be read are reported only if the file was not found; when a later
    // archive supplies it, their messages are dropped.
    if (!folderarchivesIsFile(source)) {
        if (!unreadable.isEmpty())
            platform::ui::MsgBox(unreadable.join(QLatin1Char('\r')), platform::ui::vbExclamation);
        platform::ui::MsgBox(QStringLiteral("Le fichier ") + source + QStringLiteral(" n'existe pas."));
        return;
    }
    // The archive keeps its copy: the file brought back leaves the folder once it is at target.
    if (!sameFile && folderarchivesCopy(source, target))
        QFile::remove(platform::MapPath(source));
}

void ZipToFolderArchive(const QString& source, const QString& target, bool checkSize)
{
    const QString nativeTarget = platform::MapPath(target);
    // A failed copy has already shown its message. When target is a pattern, source has to be that
    // same path, since a pattern names no single file to copy onto.
    if (platform::MapPath(source) != nativeTarget && !folderarchivesCopy(source, target))
        return;
    const FolderarchivesSeries series = folderarchivesOfFolder(nativeTarget);
    const int firstMissing = series.firstMissing();
    // Archives 1 and 2 give a first missing number of 3 and a last of 2. An empty series gives 1
    // for both, and the path is then that of an archive yet to be made.
    const int last = std::max(firstMissing - 1, 1);
    QString archive = series.pathOf(last);
    if (checkSize && series.existing().count(last)) {
        // An archive whose entries cannot be counted is taken as having 0, and its size above 0
        // then sends the files to a new number. The limits themselves are still accepted: 300
        // entries stay, 301 do not.
        const qint64 entries = ZipEntryCount(archive).value_or(0);
        const qint64 size = QFileInfo(archive).size();
        if (entries > folderarchivesMaxEntries || double(size) / 1024 / 1024 > folderarchivesMaxMegabytes
            || (entries == 0 && size > 0))
            archive = series.pathOf(firstMissing);
    }

    QStringList files;
    const QString archiveName = QFileInfo(archive).fileName();
    // The file name part of target serves as the pattern. The receiving archive lies in the same
    // folder and may match it, so it is left out; otherwise it would be added to itself and then
    // deleted.
    for (const FolderEntry& entry : MatchingFolderEntries(series.folder(), QFileInfo(nativeTarget).fileName())) {
        if (!entry.isFolder && entry.name.compare(archiveName, Qt::CaseInsensitive) != 0)
            files << series.folder() + QLatin1Char('/') + entry.name;
    }
    if (files.isEmpty())
        return;
    const QString reason = AddFilesToZip(archive, files);
    if (!reason.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Le classement de %1 dans l'archive %2 a échoué :\r%3")
                                 .arg(target, platform::ToWindowsPath(archive), reason),
                             platform::ui::vbExclamation);
        return;
    }
    for (const QString& file : files)
        QFile::remove(file);
}

} // namespace kvb
