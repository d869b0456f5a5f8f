#include "print/output/printoutputcapture.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "print/job/printjobstate.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

QString captureNumber()
{
    return platform::Format(platform::Val(ReadPref(Pref::Crpcen)), QStringLiteral("00000"));
}

// A file of the capture folder; the parts below it come from the office's parameters and stay
// inside it.
QString captureTarget(const QString& relative)
{
    const QString folder = platform::MapPath(ArchiveCapture().CaptureFolder);
    const QString target = platform::MapPathInside(relative, folder);
    MakeDirPath(QFileInfo(target).absolutePath());
    return target;
}

bool captureCopy(const QString& source, const QString& relative, QString& target)
{
    try {
        target = captureTarget(relative);
        CopyFileWhole(source, target);
        return true;
    } catch (const platform::Error&) {
        if (target.isEmpty())
            target = ArchiveCapture().CaptureFolder + relative;
        platform::ui::MsgBox(QStringLiteral("L'impression n'a pa pu être copiée sur \"%1\"").arg(platform::ToWindowsPath(target)),
                             platform::ui::vbInformation, QStringLiteral("QWD"));
        return false;
    }
}

QString captureClosingDate()
{
    const platform::Variant date(ReadPref(Pref::DateComptable));
    return platform::IsDate(date) ? platform::Format(platform::CDate(date), QStringLiteral("dd.mm.yyyy")) : QString();
}

} // namespace

QString CaptureOfficeFolder()
{
    return ArchiveCapture().CaptureFolder + captureNumber() + QLatin1Char('\\');
}

void CapturePrintJobCopies(const QString& stamp)
{
    const QString n = captureNumber();
    const QString job = PrintJobEngine().JobPath;
    const QString archive = n + QStringLiteral("\\CD1\\GED\\Clôture annuelle ") + captureClosingDate();
    QString queued, ppg, toc;
    bool all = captureCopy(job, n + QStringLiteral("\\CD2\\Impressions\\") + stamp, queued);
    all = captureCopy(job, archive + QStringLiteral(".PPG"), ppg) && all;
    all = captureCopy(GetDataFolder() + QStringLiteral("PLA.GED"), archive + QStringLiteral(".TOC"), toc) && all;
    if (all && !ArchiveCapture().CapturePaper)
        platform::ui::MsgBox(QStringLiteral("L'impression a été copiée sur \"%1\"").arg(platform::ToWindowsPath(toc)), platform::ui::vbInformation,
                             QStringLiteral("QWD"));
}

void CapturePrintFile()
{
    const QString n = captureNumber();
    QString source = QDir::current().filePath(n);
    if (!QFileInfo::exists(source))
        source = platform::MapPath(GetDataFolder() + n);
    try {
        CopyFileWhole(source, captureTarget(n + QLatin1Char('\\') + n + QStringLiteral(".PRN")));
    } catch (const platform::Error&) {
        platform::ui::MsgBox(QStringLiteral("Attention !\r\n\r\nLe fichier d'édition n'a été pas généré !"),
                             platform::ui::vbCritical, QStringLiteral("QWD TALVO"));
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Le fichier d'édition a été généré. Cliquer dans OK pour continuer..."),
                         platform::ui::vbInformation, QStringLiteral("QWD TALVO"));
}

} // namespace kvb
