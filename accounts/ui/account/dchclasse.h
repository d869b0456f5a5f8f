// La fenêtre « Création d'un compte » : le choix de la classe du compte à créer.
// The class chooser: the user picks the class of an account about to be created, among the
// classes of the main window's menu of new accounts kept by the caller's filter. Classe answers
// "Comp" for the general ledger, the class code otherwise, and the empty text when given up.
#pragma once

#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace kvb {

class DChClasse : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DChClasse(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    // Command1[0] "Nouveau", Command1[1] "Annuler".
    std::array<QPushButton*, 2> Command1{};
    QString Classe;

protected:
    void OnLoad() override;
    // "INIT=" and a filter ("ALL", "/NO41/", "/CCL41/", "/4119/Comp/"): the list is made again.
    void OnCommand(const QString& name, const QString& argument) override;

private:
    void answer(const QString& classe);
};

// The captions of the menu of new accounts, in menu order: "Compte général...", the separator,
// then one "code - label..." per auxiliary class of the open year.
QStringList NewAccountMenuCaptions();

// Drives the chooser as its callers do: the filter, the item preselected (none for -1), shown
// modally; answers Classe.
QString ChooseAccountClass(const QString& filter, int preselected = -1);

} // namespace kvb
