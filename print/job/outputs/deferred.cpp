#include "print/job/outputs/deferred.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

QString deferredIniOf(const QString& jobPath)
{
    return jobPath + QStringLiteral(".ini");
}

QString deferredNameAt(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("ddMMyyyy")) + moment.toString(QStringLiteral("HHmmss"));
}

} // namespace

QString DeferredFolder()
{
    return GetDataFolder() + QStringLiteral("Impressions\\");
}

QString DeferredJobName(const QDateTime& now)
{
    QDateTime moment = now;
    while (QFileInfo::exists(platform::MapPath(DeferredFolder() + deferredNameAt(moment))))
        moment = moment.addSecs(1);
    return deferredNameAt(moment);
}

void QueuePrintJob(const QString& name)
{
    const QString folder = DeferredFolder();
    MakeDirPath(folder);
    const QString jobPath = PrintJobEngine().JobPath;
    const QString target = platform::MapPathInside(name, platform::MapPath(folder));
    CopyFileWhole(jobPath, target);
    const QString ini = PrintJobIniPath(jobPath);
    if (QFileInfo::exists(platform::MapPath(ini)))
        CopyFileWhole(ini, deferredIniOf(target));
}

QList<DeferredJob> ListDeferredJobs()
{
    QList<DeferredJob> jobs;
    const QDir folder(platform::MapPath(DeferredFolder()));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name.contains(QLatin1Char('.')))
            continue;
        DeferredJob job;
        job.path = folder.filePath(name);
        job.name = name;
        // A damaged file stays listed, without title, so that it can be deleted.
        try {
            job.header = ReadPrintJobFileHeader(job.path);
        } catch (const platform::Error&) {
            job.header = PrintJobHeader{};
        }
        jobs.append(job);
    }
    return jobs;
}

QString DeferredStampText(const QString& name)
{
    if (name.size() != 14)
        return name;
    return name.mid(0, 2) + u'/' + name.mid(2, 2) + u'/' + name.mid(4, 4) + QStringLiteral(" - ") + name.mid(8, 2) +
           u':' + name.mid(10, 2) + u':' + name.mid(12, 2);
}

void TakeDeferredJob(const QString& path, bool withIni)
{
    const QString jobPath = PrintJobEngine().JobPath;
    CopyFileWhole(path, jobPath);
    if (!withIni)
        return;
    const QString companion = platform::MapPath(PrintJobIniPath(jobPath));
    if (QFileInfo::exists(platform::MapPath(deferredIniOf(path))))
        CopyFileWhole(deferredIniOf(path), companion);
    else
        QFile::remove(companion);
}

void DeleteDeferredJob(const QString& path)
{
    QFile::remove(platform::MapPath(deferredIniOf(path)));
    KillFile(path);
}

} // namespace kvb
