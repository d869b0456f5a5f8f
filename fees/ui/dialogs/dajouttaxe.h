// La fenêtre « Ajout d'une ligne » : la nature, le compte et le tarif d'une nouvelle ligne de taxe.
// The dialog "Ajout d'une ligne": the kind of a new fee line, its account and nature, and its
// tariff, picked among the accounts of the kind, the formality lines, the lines taxed in the last
// twelve months or, under the 2016 and 2020 decrees, an article of the tariff with the account and
// nature the office last gave it. Several formalities or former lines can be marked at once.
#pragma once

#include "core/ui/forms/controls/mousewheel.h"
#include "fees/tariff/addlinechoice.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kvb {

class ArticlePanelView;

class DAjoutTaxe : public platform::ui::Window, public MouseWheelForm {
    Q_OBJECT
public:
    DAjoutTaxe();

    // Option1(0..7): the kinds of line; Text1(0) account, (1) nature, (2) search text, (4), (5), (6)
    // tariff reference, series, coefficient or price (there is no Text1(3)).
    std::array<QRadioButton*, 8> Option1{};
    std::array<QLineEdit*, 7> Text1{};
    QLabel* Label1_2;
    QLabel* Label5;
    QTabWidget* SSTab1;
    QListWidget* List1;
    // The history grid (tab 1) and the formalities grid (tab 0, kind 4): columns 1 the mark "X",
    // 2 to 6 account, nature, tariff reference, series, coefficient or price; 7 the history's date.
    QTableWidget* MSFlexGrid1;
    QTableWidget* MSFlexGrid2;
    QWidget* Art_Picture;
    QLabel* Art_Label1;
    QLabel* Art444_Usage;
    ArticlePanelView* T5_Picture;
    std::array<QPushButton*, 3> Command1{};
    QLabel* Res; // "0" Ok, "1" Annuler
    // The help of the article kind, shown while a text box has the focus.
    QWidget* TooltipArticle;
    QLabel* lblHelp;

    qint32 numTaxeNot = 0;
    bool bFromCanevas = false;

    void InitDecret(int millesime);
    void Option1_Click(int index);
    void Command1_Click(int index);
    bool ValidText1(int index);
    void doRechForm();
    void doRechTaxe();
    void SetUsageEtude(qint32 article);
    // A double click on a data row of a grid toggles its mark.
    void ToggleMark(QTableWidget* grid, int row);
    // The wheel (its delta in the high word, negative towards the user) scrolls the grid of the
    // tab shown by three rows.
    void doMouseWheel(qint32 wParam) override;

    int Kind() const { return kind_; }
    int Millesime() const { return millesime_; }

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool articleKind() const { return kind_ == int(AddLineKind::Article); }
    void itemChecked(int row);
    void gridRowSelected(QTableWidget* grid, int row);
    void searchTextEdited();
    void tabClicked(int tab);
    void findArticle();
    void refreshQuietly();
    void focusSelected(QLineEdit* box);
    void showTariffFields(bool shown);

    int millesime_ = 0;
    int kind_ = 0;
    int category_ = 0;
    QString prefix_;
    QString officeNature_;
    std::vector<AddLineRow> formalities_;
    bool quiet_ = false;
    bool inGridHandler_ = false;
    bool firstActivation_ = true;
};

// Opens the dialog for a fee note, template (fromCanevas) or project of that tariff; false on Annuler.
bool AskAddLine(int millesime, bool fromCanevas, AddLineAnswer& answer);

} // namespace kvb
