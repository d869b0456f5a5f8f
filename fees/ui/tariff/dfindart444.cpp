#include "fees/ui/tariff/dfindart444.h"

#include "core/records/tariff/tariffvintage.h"
#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/ui/forms/menus/statushelp.h"
#include "fees/tariff/articlepanel.h"
#include "fees/ui/note/articlepanelview.h"
#include "platform/ui/controls/gridview.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace kvb {

DFindArt444::DFindArt444()
    : Window(QStringLiteral("DFindArt444"))
    , PictCombo1(new QWidget(this))
    , Combo1(new QComboBox(PictCombo1))
    , Command1(new QPushButton(QStringLiteral("Chercher"), this))
    , SSDBGrid1(nullptr)
    , GridCaption(new QLabel(this))
    , Picture1(new QWidget(this))
    , Command2(new QPushButton(QStringLiteral("Ajouter les articles sélectionnés"), Picture1))
    , Label2(new QLabel(QStringLiteral("Afin d'ajouter plusieurs articles simultanément, utilisez les touches \"Majuscule flottante\" "
                                       "et/ou CTRL, tout en cliquant dans la liste et utilisez le bouton \"Ajouter les articles "
                                       "sélectionnés\" pour terminer."),
                        Picture1))
    , T5_Picture(new ArticlePanelView(this))
{
    auto* categories = new QHBoxLayout(PictCombo1);
    categories->setContentsMargins(0, 0, 0, 0);
    categories->addWidget(new QLabel(QStringLiteral("Rechercher l'article parmi"), PictCombo1));
    categories->addWidget(Combo1);
    Text1.setParent(this);
    Label2->setWordWrap(true);
    auto* multiple = new QHBoxLayout(Picture1);
    multiple->addWidget(Command2);
    multiple->addWidget(Label2, 1);
    Picture1->hide();

    SSDBGrid1 = new platform::ui::GridView(Data1, this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setWordWrap(true);

    auto* search = new QHBoxLayout;
    search->addWidget(PictCombo1);
    search->addWidget(&Text1, 1);
    search->addWidget(Command1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(search, 0, 0);
    layout->addWidget(GridCaption, 1, 0);
    layout->addWidget(SSDBGrid1, 2, 0);
    layout->addWidget(Picture1, 3, 0);
    layout->addWidget(T5_Picture, 4, 0);
    layout->setRowStretch(2, 1);
    resize(platform::ui::TwipsToPixelsX(11400), platform::ui::TwipsToPixelsY(8400));

    connect(Command1, &QPushButton::clicked, this, [this] { searchAgain(); });
    connect(Combo1, &QComboBox::activated, this, [this] { searchAgain(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(SSDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SSDBGrid1_DblClick(); });
    connect(&Data1, &platform::ui::GridModel::currentChanged, this, [this](int row, int) { showPanel(row); });
}

void DFindArt444::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
    qApp->installEventFilter(this);
    ArticlesSelectionnes().clear();
}

void DFindArt444::Unloaded()
{
    qApp->removeEventFilter(this);
    UnhookWheel(*this);
}

void DFindArt444::SetMultipleSelection(bool multiple)
{
    multiple_ = multiple;
    SSDBGrid1->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void DFindArt444::init(int iMillesime)
{
    currentMillesime = iMillesime;
    SetCaption(QStringLiteral("Recherche d'un article du ") + GetLibDecretSuivantMillesime(iMillesime, false));
    numTaxeNotFound = 0;
    Combo1->clear();
    Combo1->addItems(ArticleSearchCategories());
    Data1.Clear();
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Article", 1600}, {"T5", 500}, {"Libellé", 7000}, {"Cat.", 600}, {"E", 250}, {"M", 250}, {"R", 550}};
    Data1.SetCols(int(std::size(columns)));
    for (int c = 0; c < int(std::size(columns)); ++c) {
        Data1.SetColumnCaption(c, QString::fromUtf8(columns[c].caption));
        Data1.SetColumnWidth(c, columns[c].width);
        Data1.SetColumnLocked(c, true);
    }
    Picture1->setVisible(multiple_);
    found_.clear();
    T5_Picture->Fill(FillArticleTooltipT5(nullptr, false));
    if (QWidget* main = platform::ui::MainWindow())
        CentreForm(*main, *this);
}

int DFindArt444::doFind(QString& sFind, int iCat, bool bDisableCombo1)
{
    PictCombo1->setEnabled(!bDisableCombo1);
    Combo1->setCurrentIndex(iCat);
    const ArticleSearch search = BuildArticleSearch(sFind, iCat);
    sFind = search.text;
    found_ = ReadArticleRows(currentMillesime, search.condition, search.params);
    Data1.Clear();
    for (const ArticleRow& row : found_)
        Data1.AddRow(ArticleListCells(row, currentMillesime));
    GridCaption->setText(ArticleSearchCaption(search, iCat, int(found_.size())));
    toActivate_ = found_.empty() || search.text.isEmpty() ? static_cast<QWidget*>(&Text1) : SSDBGrid1;
    if (!found_.empty() && !multiple_) {
        Data1.SetCurrent(0, 0);
        SSDBGrid1->selectRow(0);
    }
    Text1.setText(search.text);
    showPanel(found_.empty() ? -1 : Data1.Row());
    return int(found_.size());
}

void DFindArt444::searchAgain()
{
    QString text = Text1.text().trimmed();
    doFind(text, qMax(0, Combo1->currentIndex()), !PictCombo1->isEnabled());
    if (toActivate_ != nullptr)
        SetFocusIfActive(*toActivate_);
}

void DFindArt444::showPanel(int row)
{
    const bool current = row >= 0 && std::size_t(row) < found_.size();
    T5_Picture->Fill(FillArticleTooltipT5(current ? &found_[std::size_t(row)] : nullptr, false));
}

void DFindArt444::leave(qint32 answer)
{
    SetStatusHelp(QString());
    numTaxeNotFound = answer;
    Hide();
}

void DFindArt444::SSDBGrid1_DblClick()
{
    const int row = Data1.Row();
    if (row >= 0 && std::size_t(row) < found_.size())
        leave(found_[std::size_t(row)].numTaxeNot);
}

std::vector<int> DFindArt444::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : SSDBGrid1->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void DFindArt444::Command2_Click()
{
    const std::vector<int> rows = selectedRows();
    if (rows.size() == 1) {
        Data1.SetRow(rows.front());
        SSDBGrid1_DblClick();
    } else {
        CloseChoice();
    }
}

void DFindArt444::CloseChoice()
{
    const std::vector<int> rows = selectedRows();
    if (rows.size() <= 1) {
        leave(-1);
        return;
    }
    const int answer = platform::ui::MsgBox(QStringLiteral("Voulez-vous ajouter les %1 articles sélectionnés ?").arg(rows.size()),
                                            platform::ui::vbYesNoCancel + platform::ui::vbQuestion + platform::ui::vbDefaultButton3,
                                            QStringLiteral("Sélection multiple"));
    if (answer == platform::ui::vbYes) {
        QString& selection = ArticlesSelectionnes();
        for (const int row : rows)
            selection += (selection.isEmpty() ? QString() : QStringLiteral("\t")) + QString::number(found_[std::size_t(row)].numTaxeNot);
        leave(-100);
    } else if (answer == platform::ui::vbNo) {
        ArticlesSelectionnes().clear();
        leave(-1);
    }
}

void DFindArt444::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Only the caller unloads the dialog; the close box chooses.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        CloseChoice();
    }
}

bool DFindArt444::eventFilter(QObject* watched, QEvent* event)
{
    const bool mine = watched->isWidgetType() && (watched == this || isAncestorOf(static_cast<QWidget*>(watched)));
    if (mine && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) {
            leave(-1);
            return true;
        }
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (watched == &Text1 && (enter || key.key() == Qt::Key_Tab)) {
            if (enter)
                searchAgain();
            return true;
        }
        if (enter && (watched == SSDBGrid1 || watched == SSDBGrid1->viewport())) {
            SSDBGrid1_DblClick();
            return true;
        }
    }
    if (watched == &Text1 && event->type() == QEvent::FocusIn)
        SetStatusHelp(QStringLiteral("Numéro ou libellé d'article ou numéro de tableau 5 (saisir T5-xx)"));
    if (watched == &Text1 && event->type() == QEvent::FocusOut)
        SetStatusHelp(QString());
    if (watched == this && event->type() == QEvent::WindowActivate && toActivate_ != nullptr)
        toActivate_->setFocus();
    return Window::eventFilter(watched, event);
}

qint32 FindArt444(const QString& text, int category, int millesime, bool lockCategory, bool neverPickAtOnce, bool multiple)
{
    DFindArt444 dialog;
    dialog.Load();
    dialog.SetMultipleSelection(multiple);
    dialog.init(millesime);
    QString typed = text;
    const int found = dialog.doFind(typed, category, lockCategory);
    qint32 answer = 0;
    if (found == 1 && !neverPickAtOnce) {
        answer = dialog.Found().front().numTaxeNot;
    } else if (found > 0) {
        dialog.Show(platform::ui::ShowMode::Modal);
        answer = dialog.numTaxeNotFound;
    }
    dialog.Unload();
    return answer;
}

} // namespace kvb
