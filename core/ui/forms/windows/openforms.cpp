#include "core/ui/forms/windows/openforms.h"

#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"

namespace kvb {

namespace {

// The main window is not a loaded window of the registry, but it is one of the open windows.
qsizetype openformsCount()
{
    const QList<platform::ui::Window*> loaded = platform::ui::Forms();
    QWidget* main = platform::ui::MainWindow();
    const bool mainApart = main != nullptr && !loaded.contains(dynamic_cast<platform::ui::Window*>(main));
    return loaded.size() + (mainApart ? 1 : 0);
}

} // namespace

void FlashDummyForm()
{
    platform::ui::Window dummy(QStringLiteral("DBidon"), platform::ui::MainWindow());
    dummy.Load();
    dummy.move(-dummy.frameGeometry().width(), dummy.y());
    dummy.Show();
    dummy.Unload();
}

bool UnloadAllForms()
{
    qsizetype count = openformsCount();
    while (count > 1) {
        platform::ui::Forms().constLast()->Unload();
        const qsizetype after = openformsCount();
        if (after >= count)
            break;
        count = after;
    }
    return count == 1;
}

} // namespace kvb
