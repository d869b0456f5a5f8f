// La fenêtre « Nouvelle règle de remise » (ou « Modification d'une règle de remise ») : une règle d'un tarif.
// DRemModTaux: the editor of one reduction rule of a tariff (title, period, brackets and rates,
// articles). The rules live in RemModEditor; the window shows it and hands it what is typed.
#pragma once

#include "fees/reductions/remmodeditor.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvb {

class DRemModTaux : public platform::ui::Window {
    Q_OBJECT
public:
    DRemModTaux();

    // Rule num (-1 for a new one) of tariff 1 or 2; the caller then shows the window modally.
    void init(int num, int millesime);
    RemModEditor& Model() { return model_; }
    // True once "Enregistrer" wrote the rule.
    bool Saved() const { return saved_; }

    // 0 number, 1 "Intitulé", 2 "Applicable du", 3 "au", 4 "Article à ajouter".
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QLineEdit> Text2; // the brackets' starts
    platform::ui::ControlArray<QLineEdit> Text3; // their rates
    // 0 "Enregistrer", 1 "Fermer", 2 "Ajouter une tranche", 3 "Insérer une tranche", 4 "Supprimer
    // cette tranche", 5 "Supprimer cet article", 6 "Ajouter un article", 7 "Evaluer la règle appliquée
    // à cet article...", 8 "Modifier...".
    platform::ui::ControlArray<QPushButton> Command1;
    QTableWidget* SSDBGrid1;
    QLabel* PictLine; // marks the current bracket
    QWidget* PictAjoutArt; // holds Text1(4) while an article is being added
    QLabel* PictHelpColTarif; // how to name the article, shown while Text1(4) has the focus

    void Command1_Click(int index);
    // The window shows the model again.
    void Sync();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readBoxes();
    void focusBox(RemModEditor::BoxRef ref);
    QLineEdit* box(RemModEditor::BoxRef ref);
    RemModEditor::BoxRef refOf(const QObject* widget) const;
    void evaluate();
    // The articles found for the text of Text1(4) join the list; the panel closes.
    void addTypedArticles();

    RemModEditor model_;
    bool saved_ = false;
    bool activated_ = false;
    bool syncing_ = false;
    bool adding_ = false; // the article search runs: Text1(4) losing the focus is no new request
};

// Opens the editor on rule num (-1 for a new one) of tariff 1 or 2, modally; true when the rule
// was saved. The rule list of the tariff variables window calls it for "Ajouter" and "Modifier".
bool OpenRemModRule(int num, int millesime);

} // namespace kvb
