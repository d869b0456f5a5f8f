/*
 * Lists the entries of a folder whose names fit a Windows file pattern. The folder is read without
 * a name filter, and each name is then tested against a regular expression translated from the
 * pattern and cached per thread.
 */
#include "core/files/folders/folderentries.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace kvb {

namespace {

// A folder listing matches every name against the same pattern or two: each is compiled once.
const QRegularExpression& folderentriesWildcard(QStringView pattern)
{
    thread_local QHash<QString, QRegularExpression> compiled;
    const QString key = pattern.toString();
    auto found = compiled.constFind(key);
    if (found != compiled.cend())
        return *found;
    // Once more than 64 patterns are held, the cache is emptied before the next one goes in. This
    // ends the life of references returned earlier, so a caller has to use its reference at once
    // and not keep it.
    if (compiled.size() > 64)
        compiled.clear();
    QString expression;
    expression.reserve(pattern.size() * 2);
    // Each character outside the two wildcards is escaped: "ERR?.T*" becomes "ERR.\.T.*", where
    // the dot of the name matches only a dot.
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // The anchoring makes the pattern cover the whole name, so "*.IMP" refuses "A.IMP.BAK".
    return *compiled.insert(key, QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                                    QRegularExpression::CaseInsensitiveOption
                                                        | QRegularExpression::DotMatchesEverythingOption));
}

bool folderentriesWildcardMatch(const QString& name, QStringView pattern)
{
    return folderentriesWildcard(pattern).match(name).hasMatch();
}

} // namespace

bool MatchesFilePattern(const QString& name, const QString& pattern)
{
    if (folderentriesWildcardMatch(name, pattern))
        return true;
    // "*.*" takes every name and "NOTE.*" takes "NOTE" as well.
    return pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.'))
        && folderentriesWildcardMatch(name, QStringView(pattern).chopped(2));
}

std::vector<FolderEntry> MatchingFolderEntries(const QString& nativeFolder, const QString& pattern)
{
    std::vector<FolderEntry> entries;
    const QDir folder(nativeFolder);
    const QFileInfoList infos = folder.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : infos) {
        const bool isFolder = info.isDir();
        // isDir follows links, so a link to a folder would otherwise be walked like a folder; a
        // link to a file is kept.
        if (isFolder && info.isSymLink())
            continue;
        if (MatchesFilePattern(info.fileName(), pattern))
            entries.push_back({info.fileName(), isFolder});
    }
    return entries;
}

} // namespace kvb
