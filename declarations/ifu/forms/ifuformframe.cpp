#include "declarations/ifu/forms/ifuformframe.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "print/job/format/printjobwriters.h"

#include <QImageReader>

namespace kvb {

void PrintIfuFormPicture(const QString& file)
{
    const QString native = platform::MapPath(GetDataFolder() + QStringLiteral("ANX\\IFU\\") + file);
    const QSize size = QImageReader(native).size();
    if (!size.isValid() || size.width() <= 0)
        return;
    PrintJobPictureFit({10, 0, 750, qint32(qint64(size.height()) * 740 / size.width())}, native, false);
}

void PrintIfuFormAnomalyLine(qint32 top, const QString& caption, const QString& control)
{
    if (control.isEmpty() || control == QLatin1String("OK"))
        return;
    PrintJobFont(QStringLiteral("Courier New"), 8, true, false, false);
    PrintJobText({10, top, 610, top + 10}, caption + control, PrintJobAlign::Left);
}

} // namespace kvb
