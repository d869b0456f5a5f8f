// L'onglet « Modèles » des fenêtres « Courrier » : les modèles de l'étude d'une sorte.
// The tab "Modèles" of the letter choice dialogs: the office's templates of one kind (owners,
// tenants, third parties, or the general ones under "Autres") listed and maintained: "Nouveau",
// "Modifier", "Supprimer", "Renommer". The general templates need the technician.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "rents/records/leasetemplates.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace kvb {

class LetterTemplatesTab : public QWidget {
    Q_OBJECT
public:
    // list: the dialog's own list of that tab; changed: run when a template was made, deleted or
    // renamed, so that the dialog's other lists follow.
    LetterTemplatesTab(LetterFamily family, QListWidget& list, std::function<void()> changed);

    platform::ui::ControlArray<QRadioButton> OptionModele; // 0 owners, 1 tenants, 2 third parties, 3 "Autres"
    platform::ui::ControlArray<QPushButton> CommandModele; // 0 Nouveau, 1 Modifier, 2 Supprimer, 3 Renommer

    void ChooseModelKind(int kind);
    void NewModel();
    void EditModel();
    void DeleteModel();
    void RenameModel();

private:
    LeaseTemplateKind modelKind() const { return LeaseTemplateKind(modelKind_); }
    void fillModels();
    bool otherAllowed();

    LetterFamily family_;
    QListWidget& list_;
    std::function<void()> changed_;
    int modelKind_ = 0;
};

} // namespace kvb
