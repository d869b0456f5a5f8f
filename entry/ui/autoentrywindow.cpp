#include "entry/ui/autoentrywindow.h"

#include "entry/draft/draftfile.h"
#include "entry/ui/entrymenucommands.h"
#include "entry/ui/fsaisie.h"
#include "platform/uiservices/msgbox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

AutoEntryWindow::AutoEntryWindow(const QString& name, FSaisie& entry, QWidget* parent)
    : Window(name, parent), entry_(entry)
{
}

void AutoEntryWindow::LayOutFrameAndCommands(QWidget* frame, platform::ui::ControlArray<QPushButton>& commands,
                                             const std::vector<std::pair<int, QString>>& captions)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        button->installEventFilter(this);
        commands.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i = index] { Command1_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void AutoEntryWindow::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box only hides it: its opener unloads it.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Hide();
    }
}

void AutoEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Command1_Click(2);
        return;
    }
    Window::keyPressEvent(event);
}

void RunAutoEntryWindow(QMdiArea* area, const std::function<AutoEntryWindow*(FSaisie&)>& make)
{
    FSaisie* entry = entry::OpenFSaisie();
    if (entry == nullptr)
        entry = entry::ShowFSaisie(false, area);
    if (entry == nullptr)
        return;
    // The dialog's lines come after those typed so far, which the draft must hold first.
    QString error;
    if (!SaveDraft(DraftPath(entry->Model().AdvanceMode()), entry->Model().Grid(), error)) {
        platform::ui::MsgBox(error, platform::ui::vbExclamation, entry->Caption());
        return;
    }
    AutoEntryWindow* dialog = make(*entry);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialog->init()) {
        dialog->Text1[0].selectAll();
        dialog->Show(platform::ui::ShowMode::Modal);
    }
    dialog->Unload();
    dialog->deleteLater();
}

} // namespace kvb
