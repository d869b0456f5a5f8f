// La fenêtre « Ajout d'une tâche » (ou « Modification », « Duplication », « Consultation ») : une tâche.
// "DTache": one task added, changed, duplicated or consulted, modally, from an account window's
// tasks tab. The caller reads retVal: 0 when its task list must be rebuilt. While the dialog is
// loaded the main window's task reminder keeps quiet.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "tasks/ui/tasks/taskeditor.h"

#include <QPushButton>

namespace kvb {

class DTache : public platform::ui::Window, public TaskEditorOwner {
    Q_OBJECT
public:
    DTache();

    TaskEditor* editor;
    // 0 "Ok", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    int retVal = 1;

    void doNew(qint32 account);
    void doLoad(qint32 num);
    void doDupli();
    void doSave();
    void Command1_Click(int index);

    qint32 TaskNumber() const { return num_; } // tests alone: the tests read the window's state through it

    void RepeatAfterClosing() override;
    bool LeavesWithoutCheck(const QWidget* focus) override { return focus == &Command1[1]; }

protected:
    void OnLoad() override;
    void Unloaded() override;
    void showEvent(QShowEvent* event) override;

private:
    qint32 num_ = 0;
    bool dupli_ = false;
    bool focusDue_ = false;
};

// What the account windows open: a new task for the account, a task to change (consulted
// read-only by whoever does not own it or once closed), a duplicate. Answers whether the caller
// must rebuild its task list.
bool AddTaskFor(qint32 account);
bool ChangeTask(qint32 num);
bool DuplicateTaskOf(qint32 num);

} // namespace kvb
