// What the automatic-entry dialogs share as windows: their fields and operations, opened over
// the entry window (shown first when needed, its typed lines written to the draft so that theirs
// come after), shown only when their init accepts, Esc pressing their "Annuler" (Command1(2)),
// the close box hiding them for their opener to unload.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

class QMdiArea;

namespace kvb {

class FSaisie;

class AutoEntryWindow : public platform::ui::Window {
    Q_OBJECT
public:
    AutoEntryWindow(const QString& name, FSaisie& entry, QWidget* parent = nullptr);

    // The journals and accounts the dialog needs found, and room in the entry grid: true to show.
    virtual bool init() = 0;
    // Validates and normalises field index; the balances are shown again either way.
    virtual bool Valid(int index) = 0;
    virtual void FormatSoldes() = 0;
    // The command buttons; 2 is "Annuler".
    virtual void Command1_Click(int index) = 0;

    platform::ui::ControlArray<QLineEdit> Text1; // the fields, 0 the first

protected:
    // The dialog's frame over its row of command buttons, each given by its index and caption,
    // watched by the dialog's key filter and pressing Command1_Click.
    void LayOutFrameAndCommands(QWidget* frame, platform::ui::ControlArray<QPushButton>& commands,
                                const std::vector<std::pair<int, QString>>& captions);
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void keyPressEvent(QKeyEvent* event) override;

    FSaisie& entry_;
};

// The menu's side: the entry window, then the dialog make gives, shown modal while init accepts,
// then unloaded.
void RunAutoEntryWindow(QMdiArea* area, const std::function<AutoEntryWindow*(FSaisie&)>& make);

} // namespace kvb
