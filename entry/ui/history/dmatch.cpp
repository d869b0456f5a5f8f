/*
 * Fills the history window and turns keys, clicks and ticks into the euro operation. Everything
 * starts from init, which loads the lines into model_, sets the columns and shows the balances; it
 * keeps num_, typed_ and bVisu_ so that the archive and grouping controls can run it again. In
 * pointing mode a tick goes from Pointe to model_ and then to euro_, whose two texts are copied
 * into the franc and euro boxes. ValidText1 carries the boxes back into euro_, and once the euro
 * box is accepted SetMTEuro passes the result to onEuro before the window unloads.
 */
#include "entry/ui/history/dmatch.h"

#include "accounts/journals/journalview.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/controls/ecrdocpopup.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "core/settings/programini.h"
#include "core/amounts/amounts.h"
#include "core/dialogs/askvalue.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/consultcolumns.h"
#include "core/settings/globalsettings.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/hooks/cptstatementhook.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>

namespace kvb {

namespace {

// QPointer becomes null by itself when Qt deletes the window, so OpenDMatch never follows a
// pointer to a dead one.
QPointer<DMatch> dmatchShown;
// The rows whose texts size the short columns: more than a screen holds.
constexpr int dmatchMeasuredRows = 100;

// Wide means more than 640 pixels across; exactly 640 is not wide, and having no primary screen
// counts as wide.
bool dmatchWideScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->geometry().width() > 640;
}

} // namespace

DMatch* OpenDMatch()
{
    // A window that exists but is not loaded counts as none.
    return dmatchShown && dmatchShown->IsLoaded() ? dmatchShown.data() : nullptr;
}

DMatch* NewDMatch()
{
    // The loaded window goes first: once the pointer is replaced, nothing here could reach it any
    // more.
    if (OpenDMatch() != nullptr)
        dmatchShown->Unload();
    dmatchShown = new DMatch;
    // Qt deletes the window when it closes, so a caller must not keep the returned pointer beyond
    // that; OpenDMatch gives the current one.
    dmatchShown->setAttribute(Qt::WA_DeleteOnClose);
    return dmatchShown.data();
}

// Builds the controls as children of the window, which deletes them with itself. euro_ is set up
// in the initialiser list because the body already copies its texts into the boxes. No line is
// loaded until init is called.
DMatch::DMatch(QWidget* parent)
    : Window(QStringLiteral("DMatch"), parent),
      SSDBGrid2(new QTableView(this)),
      lblLibSolde(new QLabel(QStringLiteral("Solde J+1"), this)),
      CheckArchive(new QCheckBox(QStringLiteral("Inclure l'archive"), this)),
      ComboGroup(new QComboBox(this)),
      Command1(new QPushButton(QStringLiteral("Imprimer"), this)),
      SSCommand2(new QPushButton(QStringLiteral("D/C"), this)),
      euro_(Settings().CounterValueRate)
{
    SetCaption(QStringLiteral("Pointages pour opération en Euros"));
    SSDBGrid2->setObjectName(QStringLiteral("SSDBGrid2"));
    SSDBGrid2->setModel(&model_);
    SSDBGrid2->verticalHeader()->hide();
    // The window sees the grid's keys before the grid does, so Space, Enter and Escape get the
    // meanings set in gridKey.
    SSDBGrid2->installEventFilter(this);
    connect(SSDBGrid2, &QTableView::doubleClicked, this, [this] { Pointe(); });
    // Right button: the documents of the line under the mouse.
    OfferEcrDocPopup(*SSDBGrid2, [this](int row) { return model_.View().lines[std::size_t(row)].num; });
    Label5.Add(0, new QLabel(QStringLiteral("Solde"), this));
    for (int i = 0; i < 2; ++i) {
        LSolde.Add(i, new QLabel(this));
        LSolde[i].setObjectName(QStringLiteral("LSolde_%1").arg(i));
        Text1.Add(i, new QLineEdit(this));
        Text1[i].setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i].installEventFilter(this);
        Text1[i].setText(euro_.Text1[i]);
    }
    Label1.Add(0, new QLabel(QStringLiteral("Mt Francs"), this));
    Label1.Add(1, new QLabel(QStringLiteral("Mt Euros"), this));
    ComboGroup->addItems({QStringLiteral("Reports de taxes détaillés"), QStringLiteral("Reports de taxes centralisés"),
                          QStringLiteral("Reports de taxes semi-centralisés")});
    // Shown for a client account whose lines come from the entry list; each choice is kept in
    // KVB.INI and the window filled again.
    CheckArchive->hide();
    ComboGroup->hide();
    // clicked comes from the user alone, not from setChecked, so restoring the box inside init
    // does not start init again. typed_ is copied into init's by-value parameter before init moves
    // it back into the member, so passing the member to itself loses nothing.
    connect(CheckArchive, &QCheckBox::clicked, this, [this](bool checked) {
        WriteProgramParam(QStringLiteral("VISU_ARCHIVE"), checked ? QStringLiteral("1") : QStringLiteral("0"));
        init(num_, typed_, bVisu_);
    });
    // activated, too, is sent for a user's choice and not for setCurrentIndex. The stored number
    // is the position in the list above, so reordering the items would change the meaning of
    // values already in KVB.INI.
    connect(ComboGroup, &QComboBox::activated, this, [this](int index) {
        WriteProgramParam(QStringLiteral("VISU_REPORT"), QString::number(index));
        init(num_, typed_, bVisu_);
    });
    // The statement print comes with the reports, installed at start-up.
    Command1->setEnabled(bool(InstalledCptStatementPrinter()));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSDBGrid2);
    auto* bottom = new QGridLayout;
    bottom->addWidget(&Label1[0], 0, 0);
    bottom->addWidget(&Text1[0], 0, 1);
    bottom->addWidget(&Label1[1], 1, 0);
    bottom->addWidget(&Text1[1], 1, 1);
    bottom->addWidget(Command1, 0, 2);
    bottom->addWidget(CheckArchive, 1, 2);
    bottom->addWidget(ComboGroup, 0, 3);
    bottom->addWidget(SSCommand2, 1, 3);
    bottom->setColumnStretch(4, 1);
    bottom->addWidget(&Label5[0], 0, 5);
    bottom->addWidget(&LSolde[0], 0, 6, Qt::AlignRight);
    bottom->addWidget(lblLibSolde, 1, 5);
    bottom->addWidget(&LSolde[1], 1, 6, Qt::AlignRight);
    layout->addLayout(bottom);
    resize(platform::ui::TwipsToPixelsX(9000), 420);
}

// Makes the next init set the width and read the stored choices afresh.
void DMatch::Unloaded()
{
    laidOut_ = false;
}

// Can run many times on one window: the lines, ticks, euro amounts and column widths are redone on
// each call, whereas the window width and the two stored choices are taken on the first pass only,
// so a resize by the user survives a refill.
void DMatch::init(qint32 num, std::vector<TypedHistoryLine> typed, bool bVisu)
{
    platform::ui::Hourglass busy;
    typed_ = std::move(typed);
    num_ = num;
    bVisu_ = bVisu;
    // Hidden while the model is reset and the columns change, and shown again as the last step.
    SSDBGrid2->hide();
    if (!laidOut_ && dmatchWideScreen()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // At 96 dpi an 800-pixel screen gets 11000 twips, about 733 pixels, and one of 1024 or
        // more gets 14450, about 963.
        const int wide = screen != nullptr && screen->geometry().width() < 1024 ? 11000 : 14450;
        resize(platform::ui::TwipsToPixelsX(wide), height());
    }
    if (!laidOut_) {
        // Must come before LoadHistory, as the client list reads these two controls. The index is
        // held within the three items: a stored 7 becomes 2 and a stored -1 becomes 0.
        const QSignalBlocker quietGroup(ComboGroup);
        ComboGroup->setCurrentIndex(
            qBound(0, int(platform::Val(ReadProgramParam(QStringLiteral("VISU_REPORT"), QStringLiteral("0")))), 2));
        CheckArchive->setChecked(platform::Val(ReadProgramParam(QStringLiteral("VISU_ARCHIVE"), QStringLiteral("0"))) != 0);
    }
    const bool descending = GetChronoOrder() == QLatin1String("DESC");
    const QDate accountingDate = ValueDate(ReadPref(Pref::DateComptable));
    // A client account's lines come from the entry list, its archived years first when asked.
    HistoryClientList clientList;
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    // Without the hook, or when the main database is itself an archive, clientList stays empty and
    // LoadHistory gets no source from here.
    if (hooks.ecrListText && !IsArchiveDatabase(MainDb().Name())) {
        clientList = [this, &hooks](const QString& sql, const QList<platform::Variant>& parameters) {
            return hooks.ecrListText(MainDb(), sql, parameters, CheckArchive->isChecked(), ComboGroup->currentIndex());
        };
    }
    // In advance entry the balance is the next day's.
    model_.SetView(LoadHistory(num, typed_, descending, ProgramInAdvanceEntry(), accountingDate, clientList), !bVisu);
    CheckArchive->setVisible(model_.View().entryList);
    ComboGroup->setVisible(model_.View().entryList);
    // Starts again from nothing because SetView has just cleared the ticks; the former object
    // would still hold amounts of rows no longer ticked.
    euro_ = EuroPointing(Settings().CounterValueRate);
    for (int i = 0; i < 2; ++i) {
        Text1[i].setText(euro_.Text1[i]);
        Text1[i].setVisible(!bVisu);
        Label1[i].setVisible(!bVisu);
    }
    Command1->setVisible(bVisu);
    SSDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be chosen in consultation because Command1_Click prints a selection;
    // pointing works on the one current row.
    SSDBGrid2->setSelectionMode(bVisu ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    for (const int hidden : {int(DMatchModel::Compte), int(DMatchModel::Mt), int(DMatchModel::Avance),
                             int(DMatchModel::NumCpt), int(DMatchModel::Num), int(DMatchModel::NumJrl)})
        SSDBGrid2->setColumnHidden(hidden, true);
    SSDBGrid2->setColumnHidden(DMatchModel::Solde, !dmatchWideScreen());
    platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::NoEcr, platform::ui::TwipsToPixelsX(650));
    platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::Date, platform::ui::TwipsToPixelsX(975));
    platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::Jl, platform::ui::TwipsToPixelsX(300));
    platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::Piece, platform::ui::TwipsToPixelsX(850));
    // In pointing mode the label gives up 190 twips, leaving 3580, towards the tick column set
    // below.
    platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::Libelle, platform::ui::TwipsToPixelsX(bVisu ? 3770 : 3770 - 190));
    for (const int amount : {int(DMatchModel::Debit), int(DMatchModel::Credit), int(DMatchModel::Montant),
                             int(DMatchModel::Solde)})
        platform::ui::SetColumnWidthToFit(*SSDBGrid2, amount, platform::ui::TwipsToPixelsX(1300));
    // In consultation the model has no Pointage column, hence the test.
    if (!bVisu)
        platform::ui::SetColumnWidthToFit(*SSDBGrid2, DMatchModel::Pointage, platform::ui::TwipsToPixelsX(190 + 200));
    // The short columns keep at least what their texts need in this font, measured on the first
    // rows only: a long account's pointing dates are read as its rows come into view.
    SSDBGrid2->horizontalHeader()->setResizeContentsPrecision(dmatchMeasuredRows);
    for (const int shortColumn : {int(DMatchModel::NoEcr), int(DMatchModel::Date), int(DMatchModel::Piece)}) {
        // Fitting to contents may also shrink a column, so the wider result wins: a designed 65
        // pixels stays 65 when the texts need 48, and becomes 80 when they need 80.
        const int designed = SSDBGrid2->columnWidth(shortColumn);
        SSDBGrid2->resizeColumnToContents(shortColumn);
        SSDBGrid2->setColumnWidth(shortColumn, std::max(designed, SSDBGrid2->columnWidth(shortColumn)));
    }
    LayoutGridDebitCredit();
    laidOut_ = true;
    showBalances();
    SSDBGrid2->clearSelection();
    SSDBGrid2->show();
}

void DMatch::showBalances()
{
    const HistoryView& view = model_.View();
    Label5[0].setText(view.balanceCaption);
    LSolde[0].setText(FormatMt(view.balance, AmountFormat()));
    LSolde[1].setText(FormatMt(view.balanceJ1, AmountFormat()));
    const bool shown = view.BalanceJ1Shown();
    LSolde[1].setVisible(shown);
    lblLibSolde->setVisible(shown);
    LSolde[1].setToolTip(view.BalanceJ1Tooltip());
    // lSolde_Change: a negative balance shows red.
    for (int i = 0; i < 2; ++i)
        LSolde[i].setStyleSheet(ParseSoldeText(LSolde[i].text()) < 0 ? QStringLiteral("color: red") : QString());
}

// Shows either Montant or the Debit and Credit pair, never both. The balance takes its D/C suffix
// only when SaisieDC() holds and the pair is shown, so the two must be set together.
void DMatch::LayoutGridDebitCredit()
{
    const bool debitCredit = ConsultDebitCredit();
    SSDBGrid2->setColumnHidden(DMatchModel::Debit, !debitCredit);
    SSDBGrid2->setColumnHidden(DMatchModel::Credit, !debitCredit);
    SSDBGrid2->setColumnHidden(DMatchModel::Montant, debitCredit);
    model_.SetBalanceDC(SaisieDC() && debitCredit);
}

void DMatch::SSCommand2_Click()
{
    // The choice kept is the opposite of what is on screen: with Montant visible, true is stored
    // for debit and credit. The layout call then asks ConsultDebitCredit rather than taking the
    // value from here.
    KeepConsultDebitCredit(!SSDBGrid2->isColumnHidden(DMatchModel::Montant));
    LayoutGridDebitCredit();
}

// Inverts the mark of the current row and passes its new state with the line's amount to euro_,
// then refreshes both boxes. Does nothing in consultation.
void DMatch::Pointe()
{
    if (bVisu_)
        return;
    const int row = SSDBGrid2->currentIndex().row();
    // The row is -1 when the grid has no current cell, as with an empty account.
    if (row < 0 || row >= model_.rowCount())
        return;
    const bool ticked = model_.Toggle(row);
    euro_.Pointe(ticked, model_.View().lines[std::size_t(row)].mt);
    for (int i = 0; i < 2; ++i)
        Text1[i].setText(euro_.Text1[i]);
    SSDBGrid2->setFocus();
}

// Checks the box at index and returns true only for Accepted; textKey relies on this to decide
// whether the focus may move on. Only TooFar brings a message, any other refusal is silent.
bool DMatch::ValidText1(int index)
{
    // Both boxes are copied, not just the one checked, so that euro_ works on what is on screen;
    // both are written back after the check to show the texts it holds by then.
    for (int i = 0; i < 2; ++i)
        euro_.Text1[i] = Text1[i].text();
    const EuroPointing::Check check = euro_.ValidText1(index);
    if (check == EuroPointing::Check::TooFar)
        platform::ui::MsgBox(EuroPointing::TooFarMessage(), platform::ui::vbExclamation,
                             QStringLiteral("Erreur de saisie !"));
    for (int i = 0; i < 2; ++i)
        Text1[i].setText(euro_.Text1[i]);
    return check == EuroPointing::Check::Accepted;
}

void DMatch::SetMTEuro()
{
    // With no receiver set, euro_.SetMTEuro() is not called either.
    if (onEuro)
        onEuro(euro_.SetMTEuro());
}

void DMatch::selectText(int index)
{
    Text1[index].setFocus();
    Text1[index].selectAll();
}

// Returns true when the key has been dealt with, which keeps it from the grid.
bool DMatch::gridKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex current = SSDBGrid2->currentIndex();
        // Enter goes down one row and stays put on the last. With no current cell the row and
        // column are both -1, so it lands on row 0, column 0.
        if (current.row() + 1 < model_.rowCount())
            SSDBGrid2->setCurrentIndex(model_.index(current.row() + 1, std::max(current.column(), 0)));
        return true;
    }
    case Qt::Key_Space:
        Pointe();
        return true;
    case Qt::Key_Escape:
        // The boxes are visible only in pointing mode: Escape then leads to the franc box, whereas
        // in consultation it closes the window.
        if (Text1[0].isVisible())
            selectText(0);
        else
            Unload();
        return true;
    default:
        return false;
    }
}

// Reduces the keys to two moves. Enter and Tab go forward: the franc box leads to the euro box,
// and the euro box ends the operation. Escape and Shift+Tab go back: the euro box leads to the
// franc box, and the franc box closes the window with nothing handed over.
bool DMatch::textKey(int index, int key, bool shift)
{
    // Qt reports Shift+Tab as Backtab. Setting shift here also keeps the next test from turning
    // the key into Enter.
    if (key == Qt::Key_Escape || key == Qt::Key_Backtab) {
        shift = true;
        key = Qt::Key_Tab;
    }
    if (key == Qt::Key_Tab && !shift)
        key = Qt::Key_Return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!ValidText1(index)) {
            selectText(index);
        } else if (index == 0) {
            selectText(1);
        } else {
            // The operation is handed over while the window is still loaded, since unloading may
            // lead to its deletion.
            SetMTEuro();
            Unload();
        }
        return true;
    }
    if (key == Qt::Key_Tab && shift) {
        if (index == 1)
            selectText(0);
        else
            Unload();
        return true;
    }
    return false;
}

// Gets the events of the grid and both boxes, as installed in the constructor. Returning true
// stops a key there, so Tab in a box follows textKey and not Qt's own focus order; keys not dealt
// with go on to the base class.
bool DMatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == SSDBGrid2)
            return gridKey(key->key()) || Window::eventFilter(watched, event);
        for (int i = 0; i < 2; ++i) {
            if (watched == &Text1[i])
                return textKey(i, key->key(), key->modifiers().testFlag(Qt::ShiftModifier))
                       || Window::eventFilter(watched, event);
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
