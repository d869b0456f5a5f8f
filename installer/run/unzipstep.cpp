#include "installer/run/unzipstep.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/zip/ziparchive.h"
#include "core/files/zip/zipentrycheck.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDir>

namespace kvb {

namespace {

const QString unzipstepTitle = QStringLiteral("Disquette suivante...");

// An update's files, uncompressed, in Mo: the program and its databases weigh far less.
constexpr qint64 defaultLargestUpdate = 1024;

// Copies one diskette archive into the unzip folder, unzips it there and deletes the copy.
int unzipstepDiskette(const QString& name, const QString& unzipFolder, QString& reason)
{
    const platform::ui::Hourglass hourglass;
    const QString copy = unzipFolder + QLatin1Char('\\') + name;
    try {
        CopyFileWhole(QStringLiteral("A:\\") + name, copy);
    } catch (const platform::Error& error) {
        return error.number();
    }
    const int code = UnzipWhole(copy, unzipFolder, reason);
    try {
        KillFile(copy);
    } catch (const platform::Error&) {
        // The unzip folder goes whole at the end of the run.
    }
    return code;
}

// Asks for diskette number until the drive holds it; False when the user cancels.
bool unzipstepAskFor(int number, int count, const std::function<void()>& processEvents)
{
    const QString expected = QString::number(number) + QLatin1Char('/') + QString::number(count);
    for (;;) {
        if (platform::ui::MsgBox(QStringLiteral("Insérez la disquette n°") + QString::number(number)
                                     + QStringLiteral(" et cliquer dans 'Ok' pour continuer."),
                                 platform::ui::vbInformation + platform::ui::vbOKCancel, unzipstepTitle)
            != platform::ui::vbOK)
            return false;
        if (processEvents)
            processEvents();
        QString first;
        try {
            const QStringList lines = platform::ReadTextLines(QStringLiteral("A:\\MultiDisk.txt"));
            first = lines.isEmpty() ? QString() : lines.first();
        } catch (const platform::Error&) {
            continue; // no diskette readable yet
        }
        if (first == expected)
            return true;
        platform::ui::MsgBox(QStringLiteral("La disquette présente dans le lecteur porte le n°")
                                 + QString::number(qint64(platform::Val(first))) + QStringLiteral("."),
                             platform::ui::vbInformation, unzipstepTitle);
    }
}

} // namespace

qint64 LargestUpdateSize()
{
    const qint64 megabytes = qint64(platform::Val(ReadProgramParam(QStringLiteral("MAJ_TAILLE_MAX"), QString())));
    return (megabytes > 0 ? megabytes : defaultLargestUpdate) * 1024 * 1024;
}

int UnzipWhole(const QString& archive, const QString& folder, QString& reason)
{
    const QString nativeArchive = platform::MapPath(archive);
    reason = CheckZipEntries(nativeArchive, LargestUpdateSize());
    if (!reason.isEmpty())
        return UnzipFailed;
    const QString target = platform::MapPath(folder);
    QDir().mkpath(target);
    reason = ExtractFromZip(nativeArchive, target);
    return reason.isEmpty() ? 0 : UnzipFailed;
}

int ReloadDiskettes(const InstallerOptions& options, const std::function<void()>& processEvents, QString& reason)
{
    MakeDirPath(options.unzipFolder);
    int code = unzipstepDiskette(QStringLiteral("Maj.zi1"), options.unzipFolder, reason);
    for (int number = 2; code == 0 && number <= options.disketteCount; ++number) {
        if (!unzipstepAskFor(number, options.disketteCount, processEvents))
            return UnzipFailed;
        code = unzipstepDiskette(QStringLiteral("Maj.zi") + QString::number(number), options.unzipFolder, reason);
    }
    return code;
}

} // namespace kvb
