// Le socle des fenêtres « Ecriture automatique » : ce qu'elles partagent au-dessus de la fenêtre de saisie.
// What the automatic-entry dialogs share as windows: their fields and operations, opened over
// the entry window (shown first when needed, its typed lines written to the draft so that theirs
// come after), shown only when their init accepts, Esc pressing their "Annuler" (Command1(2)),
// the close box hiding them for their opener to unload.
#pragma once

#include "core/ui/forms/keyboard/typedfields.h"
#include "entry/posting/postingline.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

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
    // The command buttons; 2 is "Annuler".
    virtual void Command1_Click(int index) = 0;

    platform::ui::ControlArray<QLineEdit> Text1; // the fields, 0 the first

protected:
    // The dialog's frame over its row of command buttons, each given by its index and caption,
    // watched by the dialog's key filter and pressing Command1_Click.
    void LayOutFrameAndCommands(QWidget* frame, platform::ui::ControlArray<QPushButton>& commands,
                                const std::vector<std::pair<int, QString>>& captions);
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    // The next ticked account of the account list into field 0, validated; false when none is left
    // or it no longer exists.
    bool TakeNextListedAccount();
    // The end of init: room in the entry grid for lines more lines, then, started from the account
    // list, its first ticked account (InitFromListe).
    bool RoomThenList(size_t lines);
    virtual bool InitFromListe() { return true; }
    // Tab or Enter (forward) and Shift+Tab (back) on the command buttons 0 to 2: the next or the
    // previous one, after the last one after, before the first one before. True when moved.
    bool MoveAmongCommands(platform::ui::ControlArray<QPushButton>& commands, QObject* watched, bool forward, bool back,
                           QWidget& before, QWidget& after);
    // Started from the account list, the lines just written are posted at once: true when the
    // grid is then empty (the account leaves the list's ticks); otherwise the lines are taken out
    // of the grid and the draft again, so that the next account does not inherit them.
    bool PostListedLines();
    // The lines appended to the entry draft and loaded into the grid ("LOADTMP"); false, its
    // message shown, when the draft could not be written.
    bool AppendToEntryGrid(const std::vector<PostingLine>& lines);
    void keyPressEvent(QKeyEvent* event) override;

    FSaisie& entry_;
};

// The menu's side: the entry window, then the dialog make gives, shown modal while init accepts,
// then unloaded.
void RunAutoEntryWindow(QMdiArea* area, const std::function<AutoEntryWindow*(FSaisie&)>& make);

} // namespace kvb
