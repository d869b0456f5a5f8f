// La fenêtre « Recherche d'un article du … » : trouve les articles d'un tarif.
// The dialog "Recherche d'un article du …": finds the articles of a tariff by label, article
// number or table-5 number, in one category or all, shows their marks and the panel of the
// current one, and answers one article, several (multiple selection) or none.
#pragma once

#include "fees/tariff/articlerows.h"
#include "fees/tariff/articlesearch.h"
#include "platform/ui/windows/window.h"
#include "platform/uiservices/gridmodel.h"

#include <QLineEdit>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class ArticlePanelView;

class DFindArt444 : public platform::ui::Window {
    Q_OBJECT
public:
    DFindArt444();

    QWidget* PictCombo1;
    QComboBox* Combo1;
    QLineEdit Text1;
    QPushButton* Command1;
    platform::ui::GridModel Data1;
    platform::ui::GridView* SSDBGrid1;
    QLabel* GridCaption; // the grid's caption line: the result of the last search
    QWidget* Picture1;
    QPushButton* Command2;
    QLabel* Label2;
    ArticlePanelView* T5_Picture;

    // The answer: 0 after init, an article's NUMTAXENOT, -1 left without a choice, -100 several
    // chosen (in ArticlesSelectionnes()).
    int currentMillesime = 0;
    qint32 numTaxeNotFound = 0;

    // Asked by the caller before init.
    void SetMultipleSelection(bool multiple);
    void init(int iMillesime);
    // Trims and normalises sFind; the number of articles found.
    int doFind(QString& sFind, int iCat, bool bDisableCombo1);

    const std::vector<ArticleRow>& Found() const { return found_; }
    void SSDBGrid1_DblClick();
    void Command2_Click();
    // The close box's choice (Yes, No, Cancel for several rows selected).
    void CloseChoice();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchAgain();
    void showPanel(int row);
    void leave(qint32 answer);
    std::vector<int> selectedRows() const;

    bool multiple_ = false;
    std::vector<ArticleRow> found_;
    QWidget* toActivate_ = nullptr;
};

// Finds an article of the tariff: 0 when none matches; the only match at once unless
// neverPickAtOnce; otherwise the dialog's answer (an article, -1 or -100).
qint32 FindArt444(const QString& text, int category, int millesime, bool lockCategory, bool neverPickAtOnce, bool multiple);

} // namespace kvb
