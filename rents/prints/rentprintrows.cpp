#include "rents/prints/rentprintrows.h"

#include "core/files/progress/progresswindow.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/vb/format/format.h"
#include "print/job/format/printjobwriters.h"

namespace kvb {

void RentPrintFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

void RentPrintText(qint32 left, qint32 right, int row, const QString& text, qint32 align)
{
    PrintJobText({left, RentPrintRowTop(row), right, RentPrintRowTop(row) + 14}, text, align);
}

QString RentPrintProgressText(int done, int total)
{
    const double share = total > 0 ? double(done) / double(total) : 0.0;
    return QStringLiteral("Préparation des données...") + platform::Format(share, QStringLiteral("###.00 %"));
}

ProgressWindow* ShowRentPrintProgress(const QString& title)
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(title);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    return progress;
}

bool RentPrintProgressGoesOn(ProgressWindow* progress, int done, int total)
{
    if (!progress)
        return true;
    if (progress->StopRequested())
        return false;
    progress->SetText(RentPrintProgressText(done, total));
    DoEventsGuarded();
    return true;
}

QString RentPrintDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace kvb
