// The references in use on the "Utilisateurs" page of "Paramètres généraux", and their
// replacement in the accounts or the fee notes.
#include "shell/ui/params/param.h"
#include "platform/uiservices/dialogservice.h"

#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "core/users/notaireclercref.h"
#include "platform/uiservices/msgbox.h"
#include "shell/params/referencesinuse.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

namespace {

// The new reference: picked among the office's references when it has any, else typed; empty
// when the user gave none.
QString paramreferencesAskNew()
{
    if (!ReadPref(Pref::RefNotaire).isEmpty() || !ReadPref(Pref::RefClerc).isEmpty()) {
        QString reference = QStringLiteral("*");
        QString message;
        return VerifRefNotaireClerc(reference, message, 0) ? reference : QString();
    }
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(36, false);
    dialog.ShowModal();
    const QString typed = dialog.retVal == 1 ? dialog.Text(QStringLiteral("Text1(64)")) : QString();
    UnloadDQuestDiv();
    return typed;
}

ReferenceTable paramreferencesTable(int list)
{
    return list == 0 ? ReferenceTable::Accounts : ReferenceTable::FeeNotes;
}

} // namespace

void Param::buildReferenceLists(QFormLayout& frame)
{
    const char* const captions[] = {"Références actuellement utilisées dans les COMPTES :",
                                    "Références actuellement utilisées dans les TAXES :"};
    for (int index : {0, 1}) {
        auto* list = new QListWidget(frame.parentWidget());
        List1.Add(index, list);
        frame.addRow(QString::fromUtf8(captions[index]), list);
        connect(list, &QListWidget::itemClicked, this, [this, index] { List1_Click(index); });
    }
    auto* replace = new QPushButton(QStringLiteral("Rechercher/Remplacer..."), frame.parentWidget());
    Command3.Add(2, replace);
    frame.addRow(replace);
    connect(replace, &QPushButton::clicked, this, [this] { Command3_Click(2); });
}

void Param::InitListeRef()
{
    for (int index : {0, 1}) {
        List1[index].clear();
        List1[index].addItems(ReadReferencesInUse(paramreferencesTable(index)));
    }
    chosenReferences_ = -1;
    Command3[2].setEnabled(false);
}

void Param::List1_Click(int index)
{
    List1[1 - index].clearSelection();
    List1[1 - index].setCurrentRow(-1);
    chosenReferences_ = index;
    Command3[2].setEnabled(true);
}

void Param::replaceReference()
{
    const QString newReference = paramreferencesAskNew();
    QListWidgetItem* chosen = chosenReferences_ < 0 ? nullptr : List1[chosenReferences_].currentItem();
    if (!newReference.isEmpty() && chosen != nullptr) {
        const ReferenceTable table = paramreferencesTable(chosenReferences_);
        const QString oldReference = chosen->text();
        if (platform::ui::MsgBox(ReplaceReferenceQuestion(table, oldReference, newReference),
                                 platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Rechercher/Remplacer"))
            == platform::ui::vbYes)
            ReplaceReference(table, oldReference, newReference);
    }
    InitListeRef();
}

} // namespace kvb
