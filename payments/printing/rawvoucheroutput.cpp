#include "payments/printing/rawvoucheroutput.h"

#include "core/files/operations/filetext.h"
#include "core/settings/programini.h"
#include "payments/layouts/layoutfile.h"
#include "platform/os/ini/inifile.h"

#include <QProcess>

namespace kvb {

namespace {

RawJobSender& rawoutputSender()
{
    static RawJobSender sender;
    return sender;
}

} // namespace

QString RawPieceQueue(const QString& printerName, bool graphicOutput)
{
    const QString folder = LayoutPath(QString());
    if (!ExistsFile(folder + QStringLiteral("MYTYPE.EXE")))
        return QString();
    const QString redirections = folder + QStringLiteral("REDIR.INI");
    if (ReadProgramParam(QStringLiteral("FORCE_MYTYPE"), QStringLiteral("0")).trimmed() == QLatin1String("1"))
        return platform::GetPrivateProfileString(QStringLiteral("PARAM"), printerName, QStringLiteral("LPT1"), redirections)
            .trimmed();
    if (graphicOutput)
        return QString();
    return platform::GetPrivateProfileString(QStringLiteral("PARAM"), printerName, QString(), redirections).trimmed();
}

void InstallRawJobSender(RawJobSender sender)
{
    rawoutputSender() = std::move(sender);
}

const RawJobSender& InstalledRawJobSender()
{
    return rawoutputSender();
}

bool SendRawJob(const QString& queue, const QString& file)
{
    return rawoutputSender() && rawoutputSender()(queue, file);
}

bool LpRawJob(const QString& queue, const QString& file)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"),
                                    QStringLiteral("--"), file});
    if (!lp.waitForStarted() || !lp.waitForFinished(60000))
        return false;
    return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

} // namespace kvb
