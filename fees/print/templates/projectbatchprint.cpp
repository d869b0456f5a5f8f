#include "fees/print/templates/projectbatchprint.h"

#include "core/files/progress/progresswindow.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "fees/print/dialogprintrun.h"
#include "platform/vb/format/format.h"

namespace kvb {

bool PrintProjectBatch(const QStringList& names, const std::function<void(const QString& name)>& printOne)
{
    if (names.isEmpty())
        return false;
    return RunDialogPrint(QStringLiteral("Impression de projets"), [&] {
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress)
            progress->ShowCancellable(QStringLiteral("Impression en cours..."));
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (progress) {
                progress->SetText(QStringLiteral("Impression en cours...") +
                                  platform::Format(double(i) / double(names.size()), QStringLiteral("##0.00 %")) +
                                  QStringLiteral("\r\n") + names[i]);
                DoEventsGuarded();
            }
            printOne(names[i]);
            if (progress && progress->StopRequested())
                return false;
        }
        return true;
    });
}

} // namespace kvb
