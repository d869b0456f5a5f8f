/*
 * Builds the window that remits one owner's money and keeps its two grids, totals and payment
 * fields in step with the load it works on. init reads an owner into load_, copies the proposed
 * lines into lines_, fills the boxes, then lets comboClick and pieceChange settle what depends on
 * the payment mode and the piece. From there lines_ is the model behind MSFlexGrid2: an edit
 * changes lines_ first, then drawRemittanceLines redraws the grid and has MaintainlTot recompute
 * the totals. drawing_ marks the code's own writes to that grid, so that its cellChanged handler
 * answers the user's typing alone.
 */
#include "rents/collection/receipt/collectiondate.h"
#include "platform/ui/controls/columnfit.h"
#include "rents/ui/remittance/drevdet.h"
#include "rents/ui/remittance/remittancelineeditor.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/cptkinds.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/ediversionorder.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QColor drevdetPaleYellow(255, 255, 245);

// Whatever padding FormatMt gives is trimmed, then exactly one leading blank is put back.
QString drevdetAmount(double amount)
{
    return u' ' + FormatMt(amount, AmountFormat()).trimmed();
}

// A table item is editable by default, so the flag is taken away for read-only cells rather than
// granted to the others. The grid that receives the item through setItem owns it.
QTableWidgetItem* drevdetItem(const QString& text, bool right, bool yellow, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (yellow)
        item->setBackground(drevdetPaleYellow);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The three builders depend on each other's order: buildButtons uses the form layouts that
// buildFields puts in PictADR, the head_ grid and both tables. wiring_ is created in the
// initializer list because buildFields installs it as an event filter.
DRevDet::DRevDet()
    : Window(QStringLiteral("DRevDet")), Combo1(new QComboBox(this)), MSFlexGrid1(new QTableWidget(this)),
      MSFlexGrid2(new QTableWidget(this)), lSolde(new QLabel(this)), lNewSolde(new QLabel(this)), lTot(new QLabel(this)),
      lReport(new QLabel(this)), lDebit(new QLabel(this)), lCredit(new QLabel(this)), lGarder(new QLabel(this)),
      lVerser(new QLabel(this)), lPiece(new QLabel(QStringLiteral("Pièce"), this)), lClient(new QLabel(QStringLiteral("Client"), this)),
      PictADR{new QGroupBox(QStringLiteral("Adresse chèque :"), this), new QGroupBox(QStringLiteral("Coordonnées bancaires :"), this)},
      MenuLigne(new QMenu(this)), MenuAdresse(new QMenu(this)), wiring_(new NavKeyWiring(*this, this))
{
    SetCaption(QStringLiteral("Reversement au propriétaire"));
    buildFields();
    buildGrids();
    buildButtons();
    resize(platform::ui::TwipsToPixelsX(11000), platform::ui::TwipsToPixelsY(8200));
    ApplyFormLook(*this);
}

void DRevDet::buildFields()
{
    // Numbers 4 to 7 have no box, so a loop over the boxes goes through Text1.Indices() or stays
    // within 8 to 24. The part of the tag before the semicolon is what ValidControl dispatches on.
    const std::pair<int, const char*> tags[] = {
        {0, "PROP;UCASE"}, {1, "JL;UCASE"}, {2, "RECU;UCASE"}, {3, "CLI;UCASE"}, {8, "ADR1"}, {9, "ADR2"}, {10, "ADR3"},
        {11, "ADR4"}, {12, "ADR5"}, {13, "ORD1"}, {14, "ORD2"}, {15, "PROP_CDBQ"}, {16, "PROP_CDGUI"}, {17, "PROP_CPT"},
        {18, "PROP_CLE"}, {19, "PROP_BANQUE"}, {20, "PROP_AGENCE"}, {21, "JFC_NOM"}, {22, "BQ_IBAN"}, {23, "BQ_BIC"},
        {24, "BQ_PAYSBENEF"}};
    for (const auto& [index, tag] : tags) {
        auto* box = new QLineEdit(this);
        box->setProperty("Tag", QString::fromLatin1(tag));
        Text1.Add(index, box);
        SetControlIndex(*box, index);
        box->installEventFilter(wiring_);
        // Qt calls the filter installed last first, so this window's eventFilter sees a box's
        // events before wiring_ does.
        box->installEventFilter(this);
    }
    Combo1->installEventFilter(wiring_);
    // Enter and Tab go from the owner to the payment mode, the journal, the piece, the target
    // account, then the address and bank details.
    QWidget* previous = &Text1[0];
    for (QWidget* next : std::initializer_list<QWidget*>{Combo1, &Text1[1], &Text1[2], &Text1[3]}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (int index = 8; index <= 24; ++index) {
        setTabOrder(previous, &Text1[index]);
        previous = &Text1[index];
    }
    Text1[0].setObjectName(QStringLiteral("Text1(0)"));
    // textEdited comes from the user's typing and not from setText, so init can fill the box
    // without losing the owner. Once numCpt_ is 0, validOwner searches again even if the same
    // label is typed back.
    connect(&Text1[0], &QLineEdit::textEdited, this, [this] { numCpt_ = 0; });
    connect(&Text1[2], &QLineEdit::textChanged, this, [this] { pieceChange(); });
    // Filling the empty combo moves its index from -1 to 0 and emits currentIndexChanged. The
    // handler is therefore connected afterwards: comboClick ends in pieceChange, which needs the
    // bank form layout created further down.
    Combo1->addItems({RemittanceModeText(0), RemittanceModeText(1), RemittanceModeText(2), RemittanceModeText(3)});
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { comboClick(); });

    // The grid layout is filled here but joins the window's main layout only in buildButtons.
    head_ = new QGridLayout;
    QGridLayout* head = head_;
    head->addWidget(new QLabel(QStringLiteral("Propriétaire"), this), 0, 0);
    head->addWidget(&Text1[0], 0, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Solde actuel :"), this), 0, 4);
    head->addWidget(lSolde, 0, 5);
    head->addWidget(new QLabel(QStringLiteral("Paiement"), this), 1, 0);
    head->addWidget(Combo1, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Journal"), this), 1, 2);
    head->addWidget(&Text1[1], 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Nouv. solde :"), this), 1, 4);
    head->addWidget(lNewSolde, 1, 5);
    head->addWidget(lPiece, 2, 0);
    head->addWidget(&Text1[2], 2, 1);
    head->addWidget(lClient, 2, 2);
    head->addWidget(&Text1[3], 2, 3);
    head->addWidget(new QLabel(QStringLiteral("Total du réglement"), this), 2, 4);
    head->addWidget(lTot, 2, 5);

    // Adding a row moves the box into the group box, so showing or hiding PictADR takes its boxes
    // along.
    auto* address = new QFormLayout(PictADR[0]);
    for (int i = 8; i <= 12; ++i)
        address->addRow(i == 8 ? QStringLiteral("Adresse") : QString(), &Text1[i]);
    address->addRow(QStringLiteral("A l'ordre de :"), &Text1[13]);
    address->addRow(QString(), &Text1[14]);
    auto* bank = new QFormLayout(PictADR[1]);
    const std::pair<int, const char*> bankLabels[] = {
        {15, "Code banque"}, {16, "Code guichet"}, {17, "N° de compte"}, {18, "Clé"}, {19, "Banque"}, {20, "Agence"},
        {21, "Bénéficiaire"}, {22, "IBAN"}, {23, "Code BIC"}, {24, "Pays"}};
    for (const auto& [index, caption] : bankLabels)
        bank->addRow(QString::fromUtf8(caption), &Text1[index]);
}

void DRevDet::buildGrids()
{
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setColumnCount(7);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Libellé"), QStringLiteral("Report"),
                                            QStringLiteral("Débit"), QStringLiteral("Crédit"), QStringLiteral("A garder"),
                                            QStringLiteral("A reverser")});
    const int widths1[] = {550, 4350, 0, 950, 950, 950, 950};
    for (int col = 0; col < 7; ++col)
        platform::ui::SetColumnWidthToFit(*MSFlexGrid1, col, platform::ui::TwipsToPixelsX(widths1[col]));
    // The hidden column still counts: drawAccountLines fills seven cells a row and relies on Débit
    // being 3 and A reverser being 6.
    MSFlexGrid1->setColumnHidden(2, true);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(2);
    MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("Libellé"), QStringLiteral("Montant")});
    platform::ui::SetColumnWidthToFit(*MSFlexGrid2, 0, platform::ui::TwipsToPixelsX(3680));
    platform::ui::SetColumnWidthToFit(*MSFlexGrid2, 1, platform::ui::TwipsToPixelsX(950));
    MSFlexGrid2->verticalHeader()->hide();
    // cellChanged also fires for items set by code, hence the test on drawing_. The text is taken
    // out before the call because the redraw inside SetRemittanceCell replaces the very item it
    // came from. A refusal is remembered for moveRemittanceCell.
    connect(MSFlexGrid2, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!drawing_)
            cellRefused_ = !SetRemittanceCell(row, col, MSFlexGrid2->item(row, col)->text());
    });
    MSFlexGrid2->setItemDelegate(new RemittanceLineEditor(MSFlexGrid2, [this](int step) { moveRemittanceCell(step); }));
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int row, int col) { MSFlexGrid2->editItem(MSFlexGrid2->item(row, col)); });

    MenuLigne->addAction(QStringLiteral("Ajouter une ligne"), this, [this] { AddLine(); });
    MenuLigne->addAction(QStringLiteral("Insérer une ligne"), this, [this] { InsertLine(); });
    MenuLigne->addAction(QStringLiteral("Supprimer cette ligne"), this, [this] { DeleteLine(); });
    MenuLigne->addAction(QStringLiteral("Fermer ce menu"));
}

void DRevDet::buildButtons()
{
    const char* captions[] = {"Comptabiliser", "Annuler", "Autre adresse...", "Précédent", "Suivant", "Décompte...",
                              "Autres coord....", "Annulation reversement..."};
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Buttons 2 and 6 sit inside the address and bank groups and so disappear with them. The casts
    // hold because buildFields gave both groups a QFormLayout.
    Command1[2].setParent(PictADR[0]);
    static_cast<QFormLayout*>(PictADR[0]->layout())->addRow(QString(), &Command1[2]);
    Command1[6].setParent(PictADR[1]);
    static_cast<QFormLayout*>(PictADR[1]->layout())->addRow(QString(), &Command1[6]);
    for (int i : {2, 6})
        Command1[i].setProperty("Tag", QStringLiteral("MENU"));
    // Button 5 has a second receiver: Qt calls slots in the order of their connection, so Decompte
    // runs after Command1_Click(5).
    connect(&Command1[5], &QPushButton::clicked, this, [this] { Decompte(); });
    auto* ligne = new QPushButton(QStringLiteral("Ligne..."), this);
    Command3.Add(0, ligne);
    connect(ligne, &QPushButton::clicked, this, [this] { MenuLigne->popup(Command3[0].mapToGlobal(QPoint(0, Command3[0].height()))); });

    auto* totals = new QHBoxLayout;
    for (auto [caption, label] : {std::pair{"Report", lReport}, {"Débit", lDebit}, {"Crédit", lCredit}, {"A garder", lGarder},
                                  {"A reverser", lVerser}}) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), this));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(label);
    }
    auto* lower = new QHBoxLayout;
    auto* linesColumn = new QVBoxLayout;
    linesColumn->addWidget(MSFlexGrid2, 1);
    linesColumn->addWidget(ligne);
    lower->addLayout(linesColumn, 1);
    lower->addWidget(PictADR[0], 1);
    lower->addWidget(PictADR[1], 1);
    auto* commands = new QHBoxLayout;
    for (int i : {3, 4, 5, 7})
        commands->addWidget(&Command1[i]);
    commands->addStretch();
    commands->addWidget(&Command1[0]);
    commands->addWidget(&Command1[1]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head_);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(lower, 1);
    layout->addLayout(commands);
    // The window starts in list mode, with the owner imposed by the list. InitUnique reverses
    // this: it shows 5 and 7, hides 3 and 4 and opens the owner box to typing.
    for (int i : {5, 7})
        Command1[i].setVisible(false);
    Text1[0].setReadOnly(true);
}

// Any value other than 2 means rents. The kind and the owner class are set before init(0, 0),
// because an empty load does not change bFermages_ and the journals are chosen from it. validOwner
// later compares the typed account's class with sClasseProp_.
void DRevDet::InitUnique(int iGestion)
{
    bFermages_ = iGestion == 2;
    sClasseProp_ = bFermages_ ? cptclass::FarmOwners() : cptclass::RentOwners();
    Text1[0].setReadOnly(false);
    init(0, 0);
    bUnique_ = true;
    Command1[3].setVisible(false);
    Command1[4].setVisible(false);
    Command1[5].setVisible(true);
    Command1[7].setVisible(true);
}

// With 1204 as the last entry number, the caption announces 1205. In advance entry mode no number
// is shown, only the date from the preferences.
void DRevDet::setTopCaption()
{
    if (rents::AdvanceEntryMode()) {
        SetCaption(QStringLiteral("Reversement - Saisie d'avance au ") + ReadPref(Pref::DateSaisieDAvance));
        return;
    }
    QString caption = QStringLiteral("Reversement - Ecriture n°") + QString::number(GetLastNoEcr(false, QString(), false) + 1);
    if (!sNoEcrPrec_.isEmpty())
        caption += QStringLiteral(" - Précédent : ") + sNoEcrPrec_;
    SetCaption(caption);
}

// Loading replaces the lines and the fields, so edits not yet posted are lost. load_ has to be
// read first, since the lines, boxes and totals below are taken from it. The answer is always
// true, for an empty window as well.
bool DRevDet::init(qint32 numProp, qint32 numEcrVerse, bool bEnserie, [[maybe_unused]] bool bLastOne)
{
    platform::ui::SetHourglass(true);
    bEnserie_ = bEnserie;
    setTopCaption();
    load_ = LoadOwnerRemittance(numProp, numEcrVerse, rents::AdvanceEntryMode());
    // An empty load has no kind to give, so bFermages_ keeps the one chosen by InitUnique and the
    // journals still match it.
    if (load_.proposal.owner != 0)
        bFermages_ = load_.farm;
    sJlPaiement_ = RemittanceJournals(bFermages_);
    numEcrVerse_ = numEcrVerse;
    numCpt_ = load_.proposal.owner;
    numCLI_ = load_.proposal.target;
    lines_ = numCpt_ == 0 ? std::vector<RemittanceLine>{} : load_.proposal.lines;
    ownerShown_ = load_.proposal.ownerLabel;
    drawing_ = true;
    Text1[0].setText(ownerShown_);
    setAddressFields({});
    const RemittancePayee& p = load_.proposal.payee;
    // The order here is the order of boxes 8 to 24 and must follow it: entry 0 goes to Text1(8),
    // entry 5, the payee, to Text1(13), and entry 14, the IBAN, to Text1(22). Inserting one entry
    // would shift the ones after it.
    const QString payee[] = {p.address[0], p.address[1], p.address[2], p.address[3], p.address[4], p.payee[0], p.payee[1],
                             p.bankCode,   p.branchCode, p.accountNumber, p.ribKey, p.bankName, p.branchName, p.beneficiary,
                             p.iban,       p.bic,        p.country};
    for (int i = 0; i < 17; ++i)
        Text1[8 + i].setText(payee[i]);
    Text1[3].setText(numCLI_ != 0 ? RemittanceTargetText(numCLI_) : QString());
    drawing_ = false;
    lSolde->setText(drevdetAmount(load_.balance));
    drawAccountLines();
    drawRemittanceLines();
    lGarder->setText(drevdetAmount(load_.keptBack));
    lVerser->setText(drevdetAmount(load_.toRemit));
    lDebit->setText(drevdetAmount(load_.debit));
    lCredit->setText(drevdetAmount(load_.credit));
    lReport->setText(drevdetAmount(load_.report));
    Text1[2].clear();
    // setCurrentIndex emits nothing when the index stays the same, so comboClick is then called
    // directly; otherwise the journal of the previous load would remain and the piece would stay
    // blank. This comes after the payee boxes are filled, because pieceChange may replace the bank
    // details with the owner's own.
    if (Combo1->currentIndex() == load_.proposal.mode)
        comboClick();
    else
        Combo1->setCurrentIndex(load_.proposal.mode);
    if (numCpt_ == 0) {
        Text1[0].setFocus();
        Text1[0].selectAll();
    } else {
        Combo1->setFocus();
    }
    platform::ui::SetHourglass(false);
    return true;
}

// The sign of mt chooses the column: -120 shows 120 under Débit, while 0 and above go under
// Crédit. The signed amount is then repeated in exactly one of the last two columns, so the same
// line shows -120 under A garder if it is kept back and under A reverser if not.
void DRevDet::drawAccountLines()
{
    MSFlexGrid1->setRowCount(int(load_.lines.size()));
    for (int row = 0; row < int(load_.lines.size()); ++row) {
        const OwnerAccountLine& line = load_.lines[std::size_t(row)];
        const QString amount = FormatMt(line.mt, AmountFormat()).trimmed();
        const QString cells[] = {line.date,
                                 line.label,
                                 QString(),
                                 line.mt < 0 ? FormatMt(-line.mt, AmountFormat()).trimmed() : QString(),
                                 line.mt >= 0 ? amount : QString(),
                                 line.keptBack ? amount : QString(),
                                 line.keptBack ? QString() : amount};
        for (int col = 0; col < 7; ++col)
            MSFlexGrid1->setItem(row, col, drevdetItem(cells[col], col >= 2, col >= 5, false));
    }
}

// Redraws the whole grid from lines_ and ends with the totals, so a method that changes lines_ has
// only this to call. Without drawing_, each setItem would come back through cellChanged into
// SetRemittanceCell, which redraws in its turn.
void DRevDet::drawRemittanceLines()
{
    drawing_ = true;
    MSFlexGrid2->setRowCount(int(lines_.size()));
    for (int row = 0; row < int(lines_.size()); ++row) {
        const RemittanceLine& line = lines_[std::size_t(row)];
        MSFlexGrid2->setItem(row, 0, drevdetItem(line.label, false, true, true));
        // An amount under one cent is left blank, so a line just added shows an empty cell and not
        // a zero.
        MSFlexGrid2->setItem(row, 1, drevdetItem(std::abs(line.amount) < 0.01 ? QString() : FormatMt(line.amount, AmountFormat()).trimmed(),
                                                 true, true, true));
    }
    drawing_ = false;
    MaintainlTot();
}

// Recomputes the total and the balance left after it: a balance of 850 with lines of 700 and 100
// gives a total of 800 and a new balance of 50. It reads lines_, load_ and numCpt_, so these must
// be up to date before the call.
void DRevDet::MaintainlTot()
{
    double total = 0;
    for (const RemittanceLine& line : lines_)
        total += line.amount;
    // The sum is rounded before it is shown and subtracted, as adding doubles such as 0.1 and 0.2
    // leaves a small residue.
    total = RoundMtFormat(total, 0);
    lTot->setText(drevdetAmount(total));
    // Posting and the line menu need at least one line, whereas the statement needs only an owner.
    Command1[0].setEnabled(!lines_.empty());
    Command3[0].setEnabled(!lines_.empty());
    Command1[5].setEnabled(numCpt_ != 0);
    const double balance = load_.balance;
    const double newBalance = RoundMtFormat(balance - total, 0);
    lNewSolde->setText(drevdetAmount(newBalance));
    // The threshold of one cent makes a zero balance red too, not just a negative one.
    lSolde->setStyleSheet(balance < 0.01 ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
    lNewSolde->setStyleSheet(newBalance < 0.01 ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
}

// Takes one typed cell into lines_ and redraws. Column 0 is the label, any other column the
// amount. A row outside lines_ is refused without a message.
bool DRevDet::SetRemittanceCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= int(lines_.size()))
        return false;
    RemittanceLine& line = lines_[std::size_t(row)];
    if (col == 0) {
        QString label = text.trimmed().left(40);
        UCaseTextIfPref(label);
        line.label = label;
    } else {
        const QString typed = text.trimmed();
        // A star stands for the whole amount to remit of the load. A blank cell becomes 0, but
        // typed text that comes to less than one cent, such as "0", is refused, and so is a star
        // when nothing is to remit.
        const double amount = typed == QLatin1String("*") ? load_.toRemit : RoundMtFormat(ParseMt(typed), 0);
        if (!typed.isEmpty() && std::abs(amount) < 0.01) {
            MsgSaisieIncorrecteEcr(QStringLiteral("Montant invalide !"));
            // lines_ has not been touched yet, so the redraw puts the former amount back in the
            // cell.
            drawRemittanceLines();
            return false;
        }
        line.amount = typed.isEmpty() ? 0 : amount;
    }
    drawRemittanceLines();
    return true;
}

// Walks the cells in reading order. With two lines, step 1 goes from (0,0) to (0,1), then (1,0)
// and (1,1), and once more adds a third line; step -1 goes the same way back and stays on (0,0).
void DRevDet::moveRemittanceCell(int step)
{
    int row = MSFlexGrid2->currentRow();
    int col = MSFlexGrid2->currentColumn();
    if (row < 0)
        return;
    // A refused amount keeps its cell open.
    if (cellRefused_) {
        // The flag is cleared so that it holds the cursor once only. row and col are unchanged, so
        // the lines below reopen the same cell.
        cellRefused_ = false;
    } else if (step > 0 && col == 0) {
        col = 1;
    } else if (step > 0) {
        if (row + 1 >= int(lines_.size())) {
            // AddLine places the cursor and opens the editor itself, hence the return.
            AddLine();
            return;
        }
        ++row;
        col = 0;
    } else if (col == 1) {
        col = 0;
    } else if (row > 0) {
        --row;
        col = 1;
    }
    MSFlexGrid2->setCurrentCell(row, col);
    MSFlexGrid2->editItem(MSFlexGrid2->item(row, col));
}

// The redraw has to come before the cursor is moved, because the grid has no row for the new line
// until then.
void DRevDet::AddLine()
{
    lines_.push_back({});
    drawRemittanceLines();
    MSFlexGrid2->setCurrentCell(int(lines_.size()) - 1, 0);
    MSFlexGrid2->editItem(MSFlexGrid2->currentItem());
}

// The blank line takes the place of the current row, which moves down by one. With no current row
// there is no place to insert at, and the line goes to the end.
void DRevDet::InsertLine()
{
    const int row = MSFlexGrid2->currentRow();
    if (row < 0 || lines_.empty()) {
        AddLine();
        return;
    }
    lines_.insert(lines_.begin() + row, RemittanceLine{});
    drawRemittanceLines();
    MSFlexGrid2->setCurrentCell(row, 0);
    MSFlexGrid2->editItem(MSFlexGrid2->currentItem());
}

void DRevDet::DeleteLine()
{
    const int row = MSFlexGrid2->currentRow();
    if (row < 0 || row >= int(lines_.size()))
        return;
    // The protection goes by position: the first row cannot be deleted, so deleting never leaves
    // lines_ empty.
    if (row == 0) {
        platform::ui::MsgBox(QStringLiteral("Cette ligne fait partie du reversement d'origine. Elle ne peut être supprimée !"),
                             platform::ui::vbExclamation, QStringLiteral("Supprimer"));
        return;
    }
    lines_.erase(lines_.begin() + row);
    drawRemittanceLines();
    // The cursor stays at the same position, or on the last line if that was the one removed: of
    // three lines, deleting row 2 leaves row 1 current.
    MSFlexGrid2->setCurrentCell(std::min(row, int(lines_.size()) - 1), 0);
}

// Sets what the payment mode decides: journal, default piece and the boxes shown. A combo without
// a selection counts as mode 0, and a mode beyond the journal list gives an empty journal.
void DRevDet::comboClick()
{
    const int mode = std::max(0, Combo1->currentIndex());
    Text1[1].setText(sJlPaiement_.value(mode));
    const bool piece = mode == remittancemode::Cheque || mode == remittancemode::BankTransfer;
    lPiece->setVisible(piece);
    Text1[2].setVisible(piece);
    Text1[2].setText(DefaultRemittancePiece(mode));
    const bool client = mode == remittancemode::ClientTransfer;
    Text1[1].setEnabled(!client);
    lClient->setVisible(client);
    Text1[3].setVisible(client);
    // This first choice goes by the mode alone. For a cheque or a bank transfer pieceChange then
    // refines it by the piece; for the other modes both groups stay hidden.
    PictADR[0]->setVisible(mode == remittancemode::Cheque);
    PictADR[1]->setVisible(mode == remittancemode::BankTransfer);
    // setText above triggers pieceChange only when the text really changes, so the call is made
    // here for the case where the default piece was already in the box.
    pieceChange();
}

// Chooses the group by the piece, compared trimmed and in upper case: "l12" shows the cheque
// address, "v" the bank details, and "1234" neither of them.
void DRevDet::pieceChange()
{
    const QString piece = Text1[2].text().trimmed().toUpper();
    const int mode = Combo1->currentIndex();
    if (mode == remittancemode::Cheque || mode == remittancemode::BankTransfer) {
        PictADR[0]->setVisible(piece.startsWith(u'L'));
        PictADR[1]->setVisible(piece == QLatin1String("V") || piece == QLatin1String("E"));
    }
    // A transfer to make goes with the owner's own bank details, not typed ones.
    const bool locked = piece == QLatin1String("V") || piece == QLatin1String("E");
    // These details are read again at each call and overwrite boxes 15 to 24, in the same order.
    // Without an owner the boxes are left as they are, though still locked.
    if (locked && numCpt_ != 0) {
        RemittancePayee payee;
        LoadOwnerBankDetails(numCpt_, payee);
        const QString fields[] = {payee.bankCode,   payee.branchCode, payee.accountNumber, payee.ribKey, payee.bankName,
                                  payee.branchName, payee.beneficiary, payee.iban,         payee.bic,    payee.country};
        for (int i = 0; i < 10; ++i)
            Text1[15 + i].setText(fields[i]);
    }
    // Run for both states, so that changing the piece to something else opens the boxes to typing
    // again.
    for (int i = 15; i <= 24; ++i)
        Text1[i].setReadOnly(locked);
    // The fields and their captions: IBAN, BIC and country from EDI version 8.5, the RIB before.
    const bool iban = EdiVersionInUseAtLeast(8.5);
    auto* bank = static_cast<QFormLayout*>(PictADR[1]->layout());
    // Rows 19 to 21, the bank, branch and beneficiary, are in neither loop and show in both cases.
    for (int i = 15; i <= 18; ++i)
        bank->setRowVisible(&Text1[i], !iban);
    for (int i = 22; i <= 24; ++i)
        bank->setRowVisible(&Text1[i], iban);
}

// Text1[index] is a QLineEdit, so the inner call resolves to the tag-based overload and does not
// recurse.
bool DRevDet::ValidControl(QString& prompt, QWidget& control)
{
    for (int index : Text1.Indices())
        if (&control == &Text1[index])
            return ValidControl(prompt, Text1[index]);
    return true;
}

bool DRevDet::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden window, as in the batch remittance, validates nothing when a box loses the focus.
    // The event is passed on in either case, so the box still handles its own loss of focus.
    if (event->type() == QEvent::FocusOut && isVisible())
        for (int index : Text1.Indices())
            if (watched == &Text1[index]) {
                NavLostFocusText(*this, Text1[index]);
                break;
            }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
