#include "payments/transferslip/etebachandover.h"

#include "core/files/operations/filedelete.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

bool etebachandoverDiskette()
{
    for (;;) {
        if (platform::ui::MsgBox(QStringLiteral("Insérez la disquette..."), platform::ui::vbOKCancel,
                                 QStringLiteral("Virements"))
            == platform::ui::vbCancel)
            return false;
        const QDir drive(platform::MapPath(QStringLiteral("A:\\")));
        if (drive.exists() && drive.isReadable())
            return true;
    }
}

} // namespace

TransferHandOver HandOverTransferFile(const QString& workFile, const QString& etebacPath)
{
    TransferHandOver handOver;
    if (etebacPath.left(2).compare(QLatin1String("A:"), Qt::CaseInsensitive) == 0) {
        if (!etebachandoverDiskette())
            return handOver;
        try {
            KillFile(etebacPath);
        } catch (const platform::Error&) {
        }
    }
    try {
        handOver.target = platform::MapPath(etebacPath);
    } catch (const platform::Error&) {
        return handOver;
    }
    QFile out(handOver.target);
    handOver.previousSize = out.exists() ? out.size() : -1;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return handOver;
    QFile in(platform::MapPath(workFile));
    if (in.open(QIODevice::ReadOnly))
        out.write(in.readAll());
    handOver.done = true;
    return handOver;
}

void UndoHandOver(const TransferHandOver& handOver)
{
    if (!handOver.done)
        return;
    if (handOver.previousSize < 0)
        QFile::remove(handOver.target);
    else
        QFile::resize(handOver.target, handOver.previousSize);
}

} // namespace kvb
