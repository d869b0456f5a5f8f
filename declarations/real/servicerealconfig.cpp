#include "declarations/real/servicerealconfig.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

#include <QDir>

namespace kvb {

namespace {

const QString servicerealFolder = QStringLiteral("Anx\\#DLL\\API-REST\\");

// The element that begins with head, up to its first ">", replaced by the one-line element.
QString servicerealReplace(const QString& text, const QString& kind, const QString& key, const QString& value)
{
    const QString head = u'<' + kind + QStringLiteral(" key=\"") + key + u'"';
    const qsizetype start = text.indexOf(head);
    if (start < 0)
        return text;
    const qsizetype end = text.indexOf(u'>', start);
    if (end < 0)
        return text;
    const QString element = head + QStringLiteral(" value=\"") + value + QStringLiteral("\" />");
    return text.left(start) + element + text.mid(end + 1);
}

} // namespace

QString ServiceRealConfigText(const QString& config, const QString& traceFolder)
{
    QString text = servicerealReplace(config, QStringLiteral("arg"), QStringLiteral("repertoireTrace"), traceFolder);
    text = servicerealReplace(text, QStringLiteral("arg"), QStringLiteral("nomFichierTrace"), QStringLiteral("ServiceReal-Kvb.txt"));
    return servicerealReplace(text, QStringLiteral("add"), QStringLiteral("RepertoireGeneration"),
                              QStringLiteral("%UserProfile%\\Appdata\\local\\temp\\Kvb\\ServiceReal\\"));
}

bool ConfigServiceReal(ServiceReal& service)
{
    const QString folder = GetDataFolder() + servicerealFolder;
    const QString config = folder + QStringLiteral("ServiceReal.exe.config");
    if (!ExistsFile(config))
        return false;
    service.executable = folder + QStringLiteral("ServiceReal.exe");
    const QString traceFolder = folder + QStringLiteral("Journaux\\");
    MakeDirPath(traceFolder);
    const QString before = ReadFileText(config);
    const QString after = ServiceRealConfigText(before, traceFolder);
    if (after != before)
        WriteFileText(after, config);
    if (after.contains(QStringLiteral("<add key=\"RepertoireGeneration\""))) {
        service.exchangeFolder = platform::ToWindowsPath(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("ServiceReal")))
            + u'\\';
        MakeDirPath(service.exchangeFolder);
    }
    return true;
}

} // namespace kvb
