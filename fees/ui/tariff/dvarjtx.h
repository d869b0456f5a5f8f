// La fenêtre « Variables de calcul et tarif » : les variables, formalités, articles et règles de remise du tarif.
// The window "Variables de calcul et tarif": the dated tariff variables, formality lines and
// formality tariffs of the 1978 decree, the articles of the 2016 and 2020 decrees with their
// panel and the technician's correction, and the office's reduction rules; with their prints and
// the export of the 2020 tables.
#pragma once

#include "fees/tariff/articlerows.h"
#include "fees/tariff/tariffvariableedit.h"
#include "platform/ui/windows/window.h"
#include "platform/uiservices/gridmodel.h"

#include <QColor>

#include <array>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class ArticlePanelView;

class DVarJTX : public platform::ui::Window {
    Q_OBJECT
public:
    DVarJTX();

    // Controls, under their own names. Command1: 0 "Dupliquer", 1 "Ajouter", 2 "Modifier",
    // 3 "Supprimer", 4 "Imprimer", 5 the decree texts ("Journal Officiel").
    QComboBox* Combo4;
    std::array<QRadioButton*, 5> Option1{};
    std::array<QPushButton*, 6> Command1{};
    QPushButton* Command2;
    platform::ui::GridModel Data1;
    platform::ui::GridView* SSDBGrid1;
    ArticlePanelView* T5_Picture;

    void init();
    void InitGrid();
    void VarAjoutModif(bool add, bool duplicate);

    void Combo4_Click();
    void Option1_Click(int index);
    void Command1_Click(int index);
    void Command2_Click();
    void SSDBGrid1_RowColChange(int row);

    int Millesime() const { return millesime_; }
    TariffView View() const { return view_; }
    bool Unlocked() const { return unlocked_; } // tests alone: the tests read the window's state through it
    // The rows of the article view, as listed.
    const std::vector<ArticleRow>& Articles() const { return articles_; }

protected:
    void OnLoad() override;
    void Unloaded() override;

private:
    bool askProtection();
    void layoutButtons();
    // The row's style set: "Negatif" for a standard formality, "Positif" for an article typed by hand.
    QColor rowStyle(int row) const;
    void selectRow(int row);
    void deleteRow();
    // The rule editor on rule num (-1 for a new one), then the list read again.
    void editRule(int num);
    void deleteRule();
    void correctArticle();
    void printView();
    QString articleCaption() const;
    int currentRow() const;

    int millesime_ = 0;
    TariffView view_ = TariffView::Standard;
    bool unlocked_ = false;
    std::vector<TariffVariableRow> variables_;
    std::vector<FormalityLine> formalities_;
    std::vector<ArticleRow> articles_;
    std::vector<ReductionRuleRow> rules_;
};

} // namespace kvb
