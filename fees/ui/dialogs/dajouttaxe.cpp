/*
 * Runs the modal dialog in which the user picks or types one or more lines to add, and hands them
 * back through AskAddLine. The chosen kind drives everything: Option1_Click stores it, resets the
 * boxes and starts the search that fills the account list, the formalities grid or the history
 * grid. A picked row is copied into the boxes, and Ok checks those boxes before hiding the window.
 * The outcome travels in the hidden label Res, "0" for accepted and "1" for cancelled, so
 * AskAddLine must read the widgets after Show returns and before Unload. The flag quiet_ tells the
 * shared refresh that it was started by a search rather than by a change of kind.
 */
#include "fees/ui/dialogs/dajouttaxe.h"

#include "accounts/ui/search/findcpt.h"
#include "core/records/tariff/tariffarticleuse.h"
#include "core/records/tariff/tariffdocuments.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/controls/boxroom.h"
#include "core/ui/forms/windows/formlook.h"
#include "fees/lineaccounts/feelineaccount.h"
#include "fees/tariff/articlepanel.h"
#include "fees/tariff/articlerows.h"
#include "fees/ui/note/articlepanelview.h"
#include "fees/ui/tariff/dfindart444.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "fees/tariff/articlesearch.h"

#include <QApplication>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Column 0 has zero width and is hidden; this one holds "X" on a marked row and is empty
// otherwise.
constexpr int dajouttaxeMarkCol = 1;
constexpr int dajouttaxeFirstFieldCol = 2;
// The grid columns copied into the fields, in order: account, nature, tariff, series, price.
constexpr int dajouttaxeFieldOfCol[] = {0, 1, 4, 5, 6};

// Builds a read-only grid with single row selection. Widths are in twips, and a width of 0 hides
// the column, so captions and widths must be given in the same column order.
QTableWidget* dajouttaxeGrid(QWidget* parent, const QStringList& captions, const QList<int>& widths)
{
    auto* grid = new QTableWidget(0, int(captions.size()), parent);
    grid->setHorizontalHeaderLabels(captions);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    grid->horizontalHeader()->setFont(bold);
    for (int col = 0; col < widths.size(); ++col) {
        platform::ui::SetColumnWidthToFit(*grid, col, platform::ui::TwipsToPixelsX(widths[col]));
        grid->setColumnHidden(col, widths[col] == 0);
    }
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

// Appends a data row: two empty cells, then the line's cells.
void dajouttaxeAppend(QTableWidget* grid, const AddLineRow& line, bool withDate)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    // The order here is a contract: gridRowSelected and dajouttaxeMarked both read these cells
    // back by column number, account in 2 to price in 6 and the date in 7.
    QStringList cells{QString(), QString(), line.account, line.nature, line.tarif, line.serie, line.prix};
    if (withDate)
        cells << line.date;
    for (int col = 0; col < cells.size(); ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(row, col, item);
    }
}

// A cell without an item reads as empty text. Rows of the formalities grid are appended without a
// date, so reading their column 7 depends on this.
QString dajouttaxeCell(const QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

// Collects the rows marked "X" in grid order, whatever the order in which they were marked. Braces
// fill AddLineRow by position, so the columns must follow the order of its fields.
std::vector<AddLineRow> dajouttaxeMarked(const QTableWidget* grid)
{
    std::vector<AddLineRow> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (dajouttaxeCell(grid, row, dajouttaxeMarkCol) == u"X")
            rows.push_back({dajouttaxeCell(grid, row, 2), dajouttaxeCell(grid, row, 3), dajouttaxeCell(grid, row, 4),
                            dajouttaxeCell(grid, row, 5), dajouttaxeCell(grid, row, 6), dajouttaxeCell(grid, row, 7)});
    }
    return rows;
}

} // namespace

DAjoutTaxe::DAjoutTaxe()
    : Window(QStringLiteral("DAjoutTaxe"))
    , Label1_2(new QLabel(QStringLiteral("Intitulé contenant"), this))
    , Label5(new QLabel(QStringLiteral("Pour affecter le compte en rapport avec le bureau d'hypothèques sélectionné dans le premier volet, "
                                       "indiquer '4422000Y' dans le champ \"N° de compte\" ci-dessus."),
                        this))
    , SSTab1(new QTabWidget(this))
    , List1(new QListWidget)
    , MSFlexGrid1(nullptr)
    , MSFlexGrid2(nullptr)
    , Art_Picture(new QWidget)
    , Art_Label1(new QLabel(Art_Picture))
    , Art444_Usage(new QLabel(Art_Picture))
    , T5_Picture(new ArticlePanelView(Art_Picture))
    , Res(new QLabel(this))
{
    SetCaption(QStringLiteral("Ajout d'une ligne"));
    auto* kinds = new QGridLayout;
    // The button's index is also its AddLineKind value. Buttons go down four rows and then into
    // the second column: k = 5 lands in row 1, column 1.
    for (int k = 0; k < 8; ++k) {
        Option1[std::size_t(k)] = new QRadioButton(AddLineKindCaption(AddLineKind(k), 0), this);
        kinds->addWidget(Option1[std::size_t(k)], k % 4, k / 4);
        // The clicked signal comes from the user only, not from setChecked, which is why OnLoad
        // and InitDecret call Option1_Click themselves after checking a button.
        connect(Option1[std::size_t(k)], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    }
    Option1[7]->hide();

    // Index 3 has no box. Loops over the boxes must name the indexes, as here, and the way back
    // through the fields in eventFilter jumps from 4 to 1.
    for (const int i : {0, 1, 2, 4, 5, 6}) {
        Text1[std::size_t(i)] = new QLineEdit(this);
        Text1[std::size_t(i)]->installEventFilter(this);
        // A typed text stays within its box.
        connect(Text1[std::size_t(i)], &QLineEdit::textEdited, this, [box = Text1[std::size_t(i)]] { KeepTextWithinBox(*box); });
    }
    auto* frame = new QGroupBox(QStringLiteral("Nouvelle ligne"), this);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(new QLabel(QStringLiteral("N° de compte"), frame), 0, 0);
    fields->addWidget(Text1[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Nature"), frame), 1, 0);
    fields->addWidget(Text1[1], 1, 1, 1, 3);
    fields->addWidget(Text1[4], 2, 1);
    fields->addWidget(Text1[5], 2, 2);
    fields->addWidget(Text1[6], 2, 3);

    // Tab 0: the accounts, the formalities and the article panel.
    auto* accountsTab = new QWidget;
    auto* accountsLayout = new QVBoxLayout(accountsTab);
    auto* panelLayout = new QVBoxLayout(Art_Picture);
    panelLayout->addWidget(Art_Label1);
    auto* usage = new QHBoxLayout;
    usage->addWidget(new QLabel(QStringLiteral("Usage ETUDE :"), Art_Picture));
    usage->addWidget(Art444_Usage, 1);
    panelLayout->addLayout(usage);
    panelLayout->addWidget(T5_Picture);
    accountsLayout->addWidget(Art_Picture);
    accountsLayout->addWidget(List1);
    MSFlexGrid2 = dajouttaxeGrid(accountsTab, {QStringLiteral("*"), QString(), QStringLiteral("Cpte"), QStringLiteral("Nature"),
                                               QStringLiteral("Tarif"), QStringLiteral("Série"), QStringLiteral("Coeff./Prix"), QString()},
                                 {0, 270, 865, 4200, 1000, 800, 1200, 1000});
    accountsLayout->addWidget(MSFlexGrid2);
    SSTab1->addTab(accountsTab, QStringLiteral("Recherche d'un compte"));
    MSFlexGrid1 = dajouttaxeGrid(nullptr, {QStringLiteral("*"), QString(), QStringLiteral("Cpte"), QStringLiteral("Nature"),
                                           QStringLiteral("Tarif"), QStringLiteral("Série"), QStringLiteral("Coeff./Prix"), QStringLiteral("Date"),
                                           QString()},
                                 {0, 270, 865, 3800, 800, 600, 1030, 1000, 0});
    // The grid was created without a parent; adding it as a tab gives it to the tab widget, which
    // then owns it.
    SSTab1->addTab(MSFlexGrid1, QStringLiteral("Recherche parmi les lignes précédemment taxées"));

    auto* search = new QHBoxLayout;
    search->addWidget(Label1_2);
    search->addWidget(Text1[2], 1);

    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Ok", "Annuler", "?"};
    for (int i = 0; i < 3; ++i) {
        Command1[std::size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons->addWidget(Command1[std::size_t(i)]);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[2]->setToolTip(QStringLiteral("Textes du décret"));
    Res->hide();
    Label5->setWordWrap(true);
    Label5->hide();
    TooltipArticle = new QWidget(this);
    TooltipArticle->setObjectName(QStringLiteral("TooltipArticle"));
    lblHelp = new QLabel(ArticleSearchHelp(),
                         TooltipArticle);
    lblHelp->setTextFormat(Qt::PlainText);
    lblHelp->setWordWrap(true);
    (new QVBoxLayout(TooltipArticle))->addWidget(lblHelp);
    TooltipArticle->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addLayout(search);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(frame);
    layout->addWidget(Label5);
    layout->addWidget(TooltipArticle);
    layout->addLayout(buttons);

    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a change to checked is handled. The unchecking of the other items would otherwise come
    // back here as well.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked)
            itemChecked(List1->row(item));
    });
    // A click anywhere on the item checks it, and a click on a box already checked checks it
    // again, so the user changes the choice by picking another item, not by clearing this one.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { item->setCheckState(Qt::Checked); });
    for (QTableWidget* grid : {MSFlexGrid1, MSFlexGrid2}) {
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row) { gridRowSelected(grid, row); });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row) { ToggleMark(grid, row); });
    }
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) { tabClicked(tab); });
    // These handlers listen to textEdited, which setText does not emit. That lets findArticle
    // write the article's text into the search box without searchTextEdited resetting the category
    // it is about to use.
    connect(Text1[2], &QLineEdit::textEdited, this, [this] { searchTextEdited(); });
    connect(Text1[0], &QLineEdit::textEdited, this,
            [this] { Label5->setVisible(!articleKind() && AddLineShowsLandRegistryHint(Text1[0]->text())); });
    resize(platform::ui::TwipsToPixelsX(9800), platform::ui::TwipsToPixelsY(8600));
}

void DAjoutTaxe::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, nullptr);
    // Read once, and before the first Option1_Click, because doRechForm filters this list in
    // memory each time the search text changes.
    formalities_ = ReadAddLineFormalities();
    SSTab1->setCurrentIndex(0);
    Option1[0]->setChecked(true);
    Option1_Click(0);
    Option1[4]->setChecked(true);
    Option1_Click(4);
}

// The focus goes to the search box on the first showing only, so a later show event does not take
// it away from the box in use.
void DAjoutTaxe::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (firstActivation_) {
        firstActivation_ = false;
        Text1[2]->setFocus();
    }
}

// Closing by the window's box is turned into Annuler: the unload is cancelled and the dialog
// merely hidden, so its widgets still exist when AskAddLine reads Res.
void DAjoutTaxe::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box leaves the caller's data as Annuler does.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Command1_Click(1);
    }
}

void DAjoutTaxe::Unloaded()
{
    UnhookWheel(*this);
    bFromCanevas = false;
}

void DAjoutTaxe::doMouseWheel(qint32 wParam)
{
    QTableWidget* grid = SSTab1->currentIndex() == 1 ? MSFlexGrid1 : MSFlexGrid2;
    if (SSTab1->currentIndex() > 1 || !grid->isVisible() || grid->rowCount() == 0
        || grid->verticalScrollBar()->maximum() == 0)
        return;
    // The high word of wParam is the signed wheel movement. With 0xFF88 there, -120, the grid
    // moves three rows down; a positive value moves it three rows up. From row 1 upwards, 1 - 3 =
    // -2 is clamped to row 0.
    const int step = qint16(quint32(wParam) >> 16) < 0 ? 3 : -3;
    const int top = std::clamp(grid->rowAt(0) + step, 0, grid->rowCount() - 1);
    grid->scrollTo(grid->model()->index(top, dajouttaxeMarkCol), QAbstractItemView::PositionAtTop);
}

// Must run after Load, since OnLoad makes its own choice of kind. A positive millesime then
// replaces that choice with the article kind; with 0 or less the choice made by OnLoad stands.
void DAjoutTaxe::InitDecret(int millesime)
{
    millesime_ = millesime;
    for (int k = 0; k < 8; ++k)
        Option1[std::size_t(k)]->setVisible(AddLineKindShown(AddLineKind(k), millesime));
    Option1[7]->setText(AddLineKindCaption(AddLineKind::Article, millesime));
    if (millesime > 0) {
        Option1[7]->setChecked(true);
        Option1_Click(7);
    }
}

// Switches to a kind, and also serves as the general refresh. On a real change of kind it empties
// the account and nature, and the search text too when millesime_ is positive. Under quiet_ these
// are kept, except that an article kind without a found article still loses its account and
// nature.
void DAjoutTaxe::Option1_Click(int index)
{
    kind_ = index;
    const bool article = articleKind();
    Text1[0]->setEnabled(!article);
    Option1[6]->setVisible(!article);
    for (const int i : {4, 5, 6})
        Text1[std::size_t(i)]->clear();
    // Leaving the article kind drops the article number, so AskAddLine does not return one chosen
    // earlier with a line of another kind.
    if (!article)
        numTaxeNot = 0;
    // The panel needs both values. Setting category_ to 0, as searchTextEdited does at each edit
    // of an article search, is therefore enough to hide the panel and discard the account that
    // belonged to the previous article.
    const bool panel = article && numTaxeNot >= 1 && category_ != 0;
    Art_Picture->setVisible(panel);
    if (article && !panel) {
        Text1[0]->clear();
        Text1[1]->clear();
    }
    if (!quiet_) {
        Text1[0]->clear();
        Text1[1]->clear();
        if (millesime_ > 0)
            Text1[2]->clear();
    }
    MSFlexGrid2->setVisible(index == int(AddLineKind::EmolFixeFormalites));
    SSTab1->setTabVisible(1, !article);
    SSTab1->setTabText(0, index == int(AddLineKind::EmolFixeFormalites) ? QStringLiteral("Recherche d'une formalité")
                          : article                                      ? QStringLiteral("Article")
                                                                         : QStringLiteral("Recherche d'un compte"));
    // Read only after the history tab has been shown or hidden above: hiding the current tab makes
    // the tab widget move to another one, so an article refresh goes to doRechForm.
    const bool historyTab = SSTab1->currentIndex() == 1;
    Label1_2->setText(index == 1 || historyTab ? QStringLiteral("Nature contenant")
                      : article                ? QStringLiteral("Article à rechercher")
                                               : QStringLiteral("Intitulé contenant"));
    if (historyTab)
        doRechTaxe();
    else
        doRechForm();
    showTariffFields(historyTab || index == int(AddLineKind::EmolFixeFormalites));
    if (index == int(AddLineKind::CompteSpecifique)) {
        Text1[0]->setFocus();
        Text1[2]->clear();
        Text1[2]->setEnabled(false);
    } else {
        Text1[2]->setEnabled(true);
        if (!quiet_)
            focusSelected(Text1[2]);
    }
}

void DAjoutTaxe::showTariffFields(bool shown)
{
    for (const int i : {4, 5, 6})
        Text1[std::size_t(i)]->setVisible(shown);
}

// A disabled box is skipped, which matters for the account box in the article kind and for the
// search box in the CompteSpecifique kind.
void DAjoutTaxe::focusSelected(QLineEdit* box)
{
    if (!box->isEnabled())
        return;
    box->setFocus();
    box->selectAll();
}

// Refills the account list, and the formalities grid for its kind, from the search text. Grid rows
// are rebuilt, so "X" marks set before the search are lost. One account is then chosen
// automatically: the only one found, or else the first that starts with prefix_.
void DAjoutTaxe::doRechForm()
{
    // Signals stay blocked to the end of the method, so adding items does not trigger itemChecked.
    // The preselected item therefore needs the direct call below.
    const QSignalBlocker blocker(List1);
    List1->clear();
    const QString text = Text1[2]->text();
    int preselect = -1;
    for (const AddLineAccount& account : SearchAddLineAccounts(AddLineKind(kind_), category_, text)) {
        auto* item = new QListWidgetItem(account.ncpt + QStringLiteral("   ") + account.lib, List1);
        item->setCheckState(Qt::Unchecked);
        if (preselect < 0 && !prefix_.isEmpty() && account.ncpt.startsWith(prefix_))
            preselect = List1->count() - 1;
    }
    if (kind_ == int(AddLineKind::EmolFixeFormalites)) {
        MSFlexGrid2->setRowCount(0);
        for (const AddLineRow& row : FilterAddLineFormalities(formalities_, text))
            dajouttaxeAppend(MSFlexGrid2, row, false);
    }
    if (List1->count() == 1)
        preselect = 0;
    if (preselect >= 0) {
        List1->item(preselect)->setCheckState(Qt::Checked);
        itemChecked(preselect);
    } else if (!quiet_ && List1->count() > 0) {
        focusSelected(Text1[2]);
    } else if (!quiet_ && kind_ == int(AddLineKind::CompteSpecifique)) {
        Text1[0]->clear();
        Text1[1]->clear();
        Text1[0]->setFocus();
    }
}

// Rebuilds the history grid for the current kind and search text; marks set earlier are lost.
// Painting is suspended while the rows are added.
void DAjoutTaxe::doRechTaxe()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MSFlexGrid1->setUpdatesEnabled(false);
    MSFlexGrid1->setRowCount(0);
    for (const AddLineRow& row : SearchAddLineHistory(AddLineKind(kind_), Text1[2]->text()))
        dajouttaxeAppend(MSFlexGrid1, row, true);
    // With no current cell left, a click on the first row also counts as a change and fills the
    // boxes. The row of -1 this may signal is ignored by gridRowSelected.
    MSFlexGrid1->setCurrentCell(-1, -1);
    MSFlexGrid1->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Makes the check boxes act as a single choice, then carries the account into the boxes. If the
// account is already in its box, the account and nature are left alone, so a nature the user has
// edited is not overwritten by a refresh.
void DAjoutTaxe::itemChecked(int row)
{
    {
        const QSignalBlocker blocker(List1);
        for (int other = 0; other < List1->count(); ++other) {
            if (other != row)
                List1->item(other)->setCheckState(Qt::Unchecked);
        }
    }
    const QString text = List1->item(row)->text();
    // Items are built as account, three blanks, label; the account is what precedes the first
    // blank.
    QString account = text.section(u' ', 0, 0);
    if (account != Text1[0]->text()) {
        QString nature;
        account = AddLineMarkedAccount(AddLineKind(kind_), account, nature);
        // The nature goes in before ValidText1, which fills it with the account's label only when
        // it is blank.
        Text1[1]->setText(nature);
        Text1[0]->setText(account);
        if (ValidText1(0))
            focusSelected(Text1[1]);
        // Last resort, the label from the item itself. It starts three characters after the
        // account, so cutting at 8 and trimming suits accounts of 5 to 8 characters: with 7
        // characters, position 8 is the second blank and the label starts at 10.
        if (Text1[1]->text().isEmpty())
            Text1[1]->setText(text.mid(8).trimmed());
    }
    if (articleKind()) {
        if (!officeNature_.isEmpty())
            Text1[1]->setText(officeNature_);
        // In the article kind the user goes on to the nature. In a quiet refresh the focus returns
        // to the search box instead, so typing can continue after an account was chosen
        // automatically.
        focusSelected(Text1[1]);
    } else if (quiet_ || kind_ == int(AddLineKind::EmolFixeFormalites)) {
        Text1[2]->setFocus();
        for (const int i : {4, 5, 6})
            Text1[std::size_t(i)]->clear();
    }
}

void DAjoutTaxe::gridRowSelected(QTableWidget* grid, int row)
{
    if (inGridHandler_)
        return;
    inGridHandler_ = true;
    if (row >= 0) {
        // Grid columns 2 to 6 go to boxes 0, 1, 4, 5 and 6. For i = 2, column 4, the tariff, goes
        // to Text1[4].
        for (int i = 0; i < 5; ++i)
            Text1[std::size_t(dajouttaxeFieldOfCol[i])]->setText(dajouttaxeCell(grid, row, dajouttaxeFirstFieldCol + i));
        if (grid == MSFlexGrid2)
            focusSelected(Text1[1]);
    }
    inGridHandler_ = false;
}

// Marks or unmarks a row on a double click. Marked rows take precedence over the boxes when
// AskAddLine builds its answer.
void DAjoutTaxe::ToggleMark(QTableWidget* grid, int row)
{
    if (row < 0 || row >= grid->rowCount())
        return;
    QTableWidgetItem* mark = grid->item(row, dajouttaxeMarkCol);
    mark->setText(mark->text() == u"X" ? QString() : QStringLiteral("X"));
}

void DAjoutTaxe::tabClicked(int tab)
{
    // The click signal can arrive before the tab has changed, so the index is set here first; the
    // code run afterwards looks at the current tab.
    SSTab1->setCurrentIndex(tab);
    Text1[2]->setFocus();
    showTariffFields(tab == 1);
    Label1_2->setText(kind_ == 1 || tab == 1 ? QStringLiteral("Nature contenant")
                      : articleKind()        ? QStringLiteral("Article à rechercher")
                                             : QStringLiteral("Intitulé contenant"));
    if (tab == 1)
        doRechTaxe();
    else
        doRechForm();
}

void DAjoutTaxe::refreshQuietly()
{
    quiet_ = true;
    Option1_Click(kind_);
    quiet_ = false;
}

void DAjoutTaxe::searchTextEdited()
{
    // An edited article text no longer matches the article found, so its category is dropped until
    // the search is validated again. Other kinds search while the user types on the first tab; the
    // history waits for Enter or Tab.
    if (articleKind()) {
        category_ = 0;
        refreshQuietly();
    } else if (SSTab1->currentIndex() == 0) {
        if (kind_ == int(AddLineKind::EmolFixeFormalites))
            doRechForm();
        else
            refreshQuietly();
    }
}

// Looks up the article typed in the search box. The previous article is cleared and the window
// refreshed before the search starts, so a failed search leaves nothing of it behind. A result of
// 0 shows a message; a negative one, or an article that cannot be read, just empties the search
// box.
void DAjoutTaxe::findArticle()
{
    numTaxeNot = 0;
    category_ = 0;
    prefix_.clear();
    officeNature_.clear();
    Art_Label1->clear();
    refreshQuietly();
    List1->setEnabled(false);
    List1->hide();
    const qint32 found = FindArt444(Text1[2]->text().trimmed(), 0, millesime_, false, false, false);
    List1->setEnabled(true);
    ArticleRow row;
    if (found == 0) {
        platform::ui::MsgBox(QStringLiteral("Cet article n'existe pas !"), platform::ui::vbExclamation, QStringLiteral("Article non trouvé !"));
    } else if (found > 0 && ReadArticleRow(millesime_, found, row)) {
        numTaxeNot = found;
        T5_Picture->Fill(FillArticleTooltipT5(&row, false));
        Text1[2]->setText(row.article);
        category_ = row.kind;
        QString officeAccount;
        QString officeLabel;
        // An account recorded by the office for this article is preferred over the general prefix.
        // It is used by doRechForm, so number, category and prefix must be set before the refresh.
        prefix_ = ReadEtudeArticle(found, officeAccount, officeLabel) ? officeAccount : AddLineArticleAccountPrefix(millesime_, found);
        refreshQuietly();
        // Comes after the refresh, which may put an account's label in the nature; the office's
        // own nature then replaces it.
        SetUsageEtude(found);
    } else {
        Text1[2]->clear();
        Text1[2]->setFocus();
    }
    List1->show();
}

void DAjoutTaxe::SetUsageEtude(qint32 article)
{
    QString account;
    QString nature;
    if (ReadEtudeArticle(article, account, nature)) {
        Art444_Usage->setText(account + QStringLiteral(" - ") + nature);
        Text1[1]->setText(nature);
        officeNature_ = nature;
        Command1[0]->setFocus();
    } else {
        Art444_Usage->setText(QStringLiteral("(non utilisé à ce jour)"));
        officeNature_.clear();
    }
}

// Checks one box and may rewrite it. The account is put in upper case, may be replaced by the one
// VerifCptTaxe gives back, and brings its label only if the nature is blank. Marker accounts skip
// the account check. For the search box, validating means launching the search, and the answer is
// false.
bool DAjoutTaxe::ValidText1(int index)
{
    switch (index) {
    case 0: {
        QString account = Text1[0]->text().toUpper();
        Text1[0]->setText(account);
        if (IsAddLineMarkerAccount(account))
            return true;
        QString label;
        QString message;
        const bool valid =
            VerifCptTaxe(account, label, message, [](const QString& text) { return FindCpt(text, false, false); });
        if (!valid) {
            Text1[0]->setText(account);
            if (!message.isEmpty())
                platform::ui::MsgBox(message, platform::ui::vbOKOnly, QStringLiteral("Saisie incorrecte"));
            return false;
        }
        Text1[0]->setText(account);
        if (Text1[1]->text().trimmed().isEmpty())
            Text1[1]->setText(label);
        return true;
    }
    case 1:
        return !Text1[1]->text().trimmed().isEmpty();
    case 2:
        if (articleKind())
            findArticle();
        else if (SSTab1->currentIndex() == 1)
            doRechTaxe();
        return false;
    default:
        return true;
    }
}

// Index 0 is Ok, 1 Annuler and 2 the decree text, which leaves the dialog open. Ok checks the
// boxes even when grid rows are marked, and a refusal returns without touching Res, so the dialog
// stays up.
void DAjoutTaxe::Command1_Click(int index)
{
    if (index == 2) {
        OpenDecretPdf(millesime_ > 0 ? millesime_ : 0);
        return;
    }
    if (index == 1) {
        Res->setText(QStringLiteral("1"));
        Hide();
        return;
    }
    if (millesime_ > 0 && IsAccountIncompatible2016(Text1[0]->text())) {
        platform::ui::MsgBox(QStringLiteral("Cette ligne ne peut être ajoutée avec ce numéro de compte car il est incompatible avec le décret du "
                                            "26/02/2016 !"),
                             platform::ui::vbExclamation, QStringLiteral("Incompatibilité de compte"));
        focusSelected(Text1[0]);
        return;
    }
    if (!ValidText1(0)) {
        Text1[0]->setFocus();
        return;
    }
    if (!ValidText1(1)) {
        Text1[1]->setFocus();
        return;
    }
    if (millesime_ > 0 && VerifArticle706201(Text1[0]->text(), numTaxeNot))
        return;
    Res->setText(QStringLiteral("0"));
    // The account and nature are saved for the article only once the checks above have passed; a
    // cancelled or refused entry saves nothing.
    if (articleKind())
        SaveEtudeArticle(numTaxeNot, Text1[0]->text(), Text1[1]->text());
    Hide();
}

bool DAjoutTaxe::eventFilter(QObject* watched, QEvent* event)
{
    const auto box = std::find(Text1.begin(), Text1.end(), watched);
    if (box != Text1.end() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        TooltipArticle->setVisible(event->type() == QEvent::FocusIn && articleKind());
    if (box == Text1.end() || event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    const int index = int(box - Text1.begin());
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool back = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab) {
        // Enter and Tab are consumed whether or not the text is valid, so a refused text keeps the
        // focus. From the nature the focus goes straight to Ok; only 4 and 5 lead on to the next
        // tariff field.
        if (ValidText1(index)) {
            if (index == 0)
                focusSelected(Text1[1]);
            else if (index == 1)
                Command1[0]->setFocus();
            else if (index >= 4 && index < 6)
                focusSelected(Text1[std::size_t(index + 1)]);
        }
        return true;
    }
    if (back) {
        // The tariff fields go back one by one, the first of them to the nature.
        const int previous = index == 4 ? 1 : index - 1;
        if (index > 0 && Text1[std::size_t(previous)] != nullptr)
            focusSelected(Text1[std::size_t(previous)]);
        // Shift+Tab and Escape are consumed even in the first box, where there is nothing to go
        // back to, so Escape typed in a box does not reach the window.
        return true;
    }
    const QString typed = key.text();
    // A lower-case letter is replaced by its capital as it is typed, if the setting asks for it;
    // article searches keep their case. The signal makes the textEdited handlers see the new text.
    if (!articleKind() && typed.size() == 1 && typed.at(0).isLetter() && UpperCaseEntry() && typed != typed.toUpper()) {
        auto* edit = *box;
        edit->insert(typed.toUpper());
        emit edit->textEdited(edit->text());
        return true;
    }
    return Window::eventFilter(watched, event);
}

// Shows the dialog and fills answer only if Ok was accepted; after a cancellation the caller's
// answer is unchanged. Marked rows of the grid in use are returned together. With none marked, a
// single line is made from the boxes and flagged fromBoxes.
bool AskAddLine(int millesime, bool fromCanevas, AddLineAnswer& answer)
{
    DAjoutTaxe dialog;
    dialog.bFromCanevas = fromCanevas;
    dialog.Load();
    dialog.InitDecret(millesime);
    dialog.Show(platform::ui::ShowMode::Modal);
    // Res starts empty, so testing for "0" treats any ending other than Ok as a cancellation.
    const bool ok = dialog.Res->text() == QLatin1String("0");
    if (ok) {
        answer = {};
        answer.article = dialog.Option1[7]->isChecked();
        answer.numTaxeNot = dialog.numTaxeNot;
        answer.boxAccount = dialog.Text1[0]->text();
        answer.boxNature = dialog.Text1[1]->text();
        if (dialog.SSTab1->currentIndex() == 1)
            answer.lines = dajouttaxeMarked(dialog.MSFlexGrid1);
        else if (dialog.Option1[4]->isChecked())
            answer.lines = dajouttaxeMarked(dialog.MSFlexGrid2);
        if (answer.lines.empty() && !dialog.Text1[0]->text().isEmpty()) {
            AddLineRow line{dialog.Text1[0]->text(), dialog.Text1[1]->text(), dialog.Text1[4]->text(), dialog.Text1[5]->text(),
                            dialog.Text1[6]->text()};
            ArticleRow article;
            if (answer.article && ReadArticleRow(millesime, answer.numTaxeNot, article))
                line = {line.account, line.nature, article.article, QString::number(article.numTaxeNot)};
            answer.lines.push_back(line);
            answer.fromBoxes = true;
        }
    }
    dialog.Unload();
    return ok;
}

} // namespace kvb
