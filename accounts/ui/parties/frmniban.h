// La fenêtre « Mise à disposition des IBAN » : la recherche d'études par le service RMN et le choix d'un compte.
// "Mise à disposition des IBAN": the search of offices through the CDC's RMN service and the choice
// of one of their accounts. The caller fills the office name, shows it modally, reads `command`
// ("OK" once an account was chosen) and the rows chosen in both lists, then unloads it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FRmnIban : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FRmnIban(QWidget* parent = nullptr);

    // 0 "Nom étude", 1 "Code CRPCEN", 2 "Ville", 3 "Code Postal", 4 "Adresse".
    platform::ui::ControlArray<QLineEdit> Text1;
    QComboBox* Combo1;        // "Type de compte"
    QTableWidget* MSFlexGrid1; // offices; row 0 holds the titles
    QTableWidget* MSFlexGrid2; // accounts of the office chosen
    QLabel* command;           // the answer: "OK", "CANCEL", or "ok" for none
    QPushButton* cmdChercher;
    QPushButton* cmdEnregistrer;
    QPushButton* cmdAnnuler;
    QPushButton* cmdNouvelle;

    void Chercher_Click();
    void Enregistrer_Click();
    void Annuler_Click();
    void NouvelleRecherche_Click();
    // The accounts of the office on row k of the offices list.
    void ListAccounts(int office);

protected:
    // Enter in the "Type de compte" list searches, as in the criteria boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearLists();
    QString file_;
};

} // namespace kvb
