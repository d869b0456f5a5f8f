#include "core/files/folders/onefolder.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

constexpr QDir::Filters onefolderEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The entries of folder named name whatever the case, the one spelled exactly first.
QStringList onefolderTwins(const QDir& folder, const QString& name)
{
    QStringList twins;
    for (const QString& entry : folder.entryList(onefolderEntries, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (entry == name)
            twins.prepend(entry);
        else
            twins.append(entry);
    }
    return twins;
}

void onefolderMerge(const QString& twin, const QString& kept)
{
    const QDir from(twin);
    const QDir into(kept);
    for (const QString& entry : from.entryList(onefolderEntries, QDir::Name)) {
        const QStringList there = onefolderTwins(into, entry);
        const QString source = from.filePath(entry);
        if (there.isEmpty()) {
            QDir().rename(source, into.filePath(entry));
        } else if (QFileInfo(source).isDir() && !QFileInfo(source).isSymLink() && QFileInfo(into.filePath(there.first())).isDir()) {
            onefolderMerge(source, into.filePath(there.first()));
        }
    }
    QDir().rmdir(twin);
}

} // namespace

QString KeepOneFolder(const QString& parent, const QString& name)
{
    const QDir folder(parent);
    const QStringList twins = onefolderTwins(folder, name);
    if (twins.isEmpty())
        return folder.mkpath(name) ? folder.filePath(name) : QString();
    const QString kept = folder.filePath(twins.first());
    for (qsizetype i = 1; i < twins.size(); ++i) {
        if (QFileInfo(folder.filePath(twins[i])).isDir())
            onefolderMerge(folder.filePath(twins[i]), kept);
    }
    return QFileInfo(kept).isDir() ? kept : QString();
}

} // namespace kvb
