#include "core/files/operations/filecopy.h"

#include "core/workstation/machine/doeventsguarded.h"
#include "core/files/operations/filetext.h"
#include "core/files/progress/progresswindow.h"
#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <functional>

namespace kvb {

namespace {

constexpr qint64 filecopyBlockSize = 25600;

QString filecopyJournalOf(const QString& nativeFile)
{
    return nativeFile + QStringLiteral("-journal");
}

// The journal beside a database belongs to it alone: the engine plays it back into whatever file
// bears its name. The target's old journal goes before the copy takes its place.
void filecopyDropJournal(const QString& nativeTarget)
{
    const QString journal = filecopyJournalOf(nativeTarget);
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        platform::RaiseFileError(journal, platform::FileAccess::Write, EACCES);
}

// A source caught in the middle of a write carries its journal, so that its copy opens as the
// source would: the unfinished write undone.
void filecopyCarryJournal(const QString& nativeSource, const QString& nativeTarget)
{
    const QString journal = filecopyJournalOf(nativeSource);
    if (QFileInfo::exists(journal) && !QFile::copy(journal, filecopyJournalOf(nativeTarget)))
        platform::RaiseFileError(filecopyJournalOf(nativeTarget), platform::FileAccess::Write);
}

// onBlock(done, total) runs before each block and once at the end.
void filecopyBlocks(const QString& source, const QString& target,
                    const std::function<void(qint64, qint64)>& onBlock)
{
    const QString nativeSource = platform::MapPath(source);
    const QString nativeTarget = platform::MapPath(target);
    QFile in(nativeSource);
    if (QFileInfo(nativeSource).isDir() || !in.open(QIODevice::ReadOnly))
        platform::RaiseFileError(nativeSource, platform::FileAccess::Read);
    // Windows will not replace a read-only file or a folder.
    if (QFileInfo(nativeTarget).isDir() || IsReadOnlyFile(nativeTarget))
        platform::RaiseFileError(nativeTarget, platform::FileAccess::Write, EACCES);
    QSaveFile out(nativeTarget);
    if (!out.open(QIODevice::WriteOnly))
        platform::RaiseFileError(nativeTarget, platform::FileAccess::Write);
    const qint64 total = in.size();
    qint64 done = 0;
    while (done < total) {
        if (onBlock)
            onBlock(done, total);
        const QByteArray block = in.read(qMin(filecopyBlockSize, total - done));
        if (block.isEmpty())
            platform::RaiseFileError(nativeSource, platform::FileAccess::Read);
        if (out.write(block) != block.size())
            platform::RaiseFileError(nativeTarget, platform::FileAccess::Write);
        done += block.size();
    }
    if (onBlock)
        onBlock(done, total);
    filecopyDropJournal(nativeTarget);
    if (!out.commit())
        platform::RaiseFileError(nativeTarget, platform::FileAccess::Write);
    filecopyCarryJournal(nativeSource, nativeTarget);
    QFile written(nativeTarget);
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(QFileInfo(nativeSource).lastModified(), QFileDevice::FileModificationTime);
}

} // namespace

void CopyFileWhole(const QString& source, const QString& target)
{
    filecopyBlocks(source, target, {});
}

bool CopyFileProgress(const QString& source, const QString& target, const QString& caption)
{
    ProgressWindow* window = InstalledProgressWindow();
    if (window) {
        window->Show(caption.isEmpty() ? QStringLiteral("Copie automatique") : caption);
        DoEventsGuarded();
    }
    bool copied = true;
    try {
        filecopyBlocks(source, target, [window](qint64 done, qint64 total) {
            if (!window)
                return;
            const double share = total > 0 ? double(done) * 100.0 / double(total) : 100.0;
            window->SetText(QStringLiteral("Copie en cours... ") + platform::Format(share, QStringLiteral("##0.00"))
                            + QStringLiteral(" %"));
        });
    } catch (const platform::Error&) {
        copied = false;
    }
    if (window)
        window->Unload();
    return copied
        && QFileInfo(platform::MapPath(source)).size() == QFileInfo(platform::MapPath(target)).size();
}

} // namespace kvb
