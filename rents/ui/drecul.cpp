/*
 * Collects a tenant's payment and spreads it over the items due. A validated tenant fills items_
 * and the lines of grid_, a validated amount or a typed cell changes those lines, and drawGrid
 * shows them again with the totals from LFTotFlex. The table is only a view: edits go through
 * SetCeRecu into grid_ and come back by a redraw. init must run before each use, as it chooses
 * rents or farm leases, on which the tenant class, the lease number search and the prefix box
 * depend. Two flags stop feedback: drawing_ for cell signals, gFocus for focus changes caused by
 * messages.
 */
#include "rents/ui/drecul.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/findtiers.h"
#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "rents/collection/autoventile.h"
#include "rents/settings/rentsettings.h"
#include "rents/ui/rentlaunchers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Must agree with the header labels and with the cases of dreculCell, whose default serves the
// last column, the balance.
constexpr int dreculColumns = 7;
// The one column the user can edit; drawGrid and the cellChanged handler both rely on it.
constexpr int dreculCeRecu = 3;

QString dreculCell(const rents::AllocationLine& line, int col)
{
    switch (col) {
    case 0:
        return line.bail;
    case 1:
        return line.code;
    case 2:
        return line.lib;
    case 3:
        return line.ceRecu;
    case 4:
        return line.appel;
    case 5:
        return line.dejaRecu;
    default:
        return line.solde;
    }
}

// The tenant of a rent lease found by its number; -1 for none.
qint32 dreculLeaseTenant(qint32 lease)
{
    // ValidTenant tells the results apart: 0, for lease 0 or a lease not in BAIL, brings the
    // message that a tenant is required, while -1, for a negative number, brings the one that the
    // account does not exist.
    if (lease <= 0)
        return lease == 0 ? 0 : -1;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUMLOC FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {lease});
    const qint32 tenant = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUMLOC"));
    rs.Close();
    return tenant;
}

} // namespace

DRecuL::DRecuL()
    : Window(QStringLiteral("DRecuL")), MSFlexGrid2(new QTableWidget(this)), Combo2(new QComboBox(this)),
      CancelButton(new QPushButton(QStringLiteral("Annuler"), this)), Check2(new QCheckBox(QStringLiteral("Imprimer reçu"), this)),
      lTotCeRecu(new QLabel(this)), lTotDu(new QLabel(this)),
      lTotRecu(new QLabel(this)), lTotSolde(new QLabel(this)), lSoldeAnt(new QLabel(this)), lSoldeImput(new QLabel(this)),
      lEcart(new QLabel(this)), lOwner(new QLabel(this))
{
    auto* fields = new QGridLayout;
    const std::pair<int, const char*> boxes[] = {{0, "Locataire"}, {1, "Montant"}};
    for (const auto& [index, caption] : boxes) {
        auto* box = new QLineEdit(this);
        Text1.Add(index, box);
        fields->addWidget(new QLabel(QString::fromUtf8(caption), this), index, 0);
        fields->addWidget(box, index, 1);
    }
    fields->addWidget(new QLabel(QStringLiteral("Propriétaire"), this), 2, 0);
    fields->addWidget(lOwner, 2, 1);
    // Enter validates in any case, even an empty or unchanged text; leaving the box validates only
    // under the conditions in eventFilter.
    connect(&Text1[0], &QLineEdit::returnPressed, this, [this] { validate(Text1[0], &DRecuL::ValidTenant); });
    connect(&Text1[1], &QLineEdit::returnPressed, this, [this] { validate(Text1[1], &DRecuL::ValidAmount); });
    Text1[0].installEventFilter(this);
    Text1[1].installEventFilter(this);

    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    for (int entry = 0; entry < 3; ++entry)
        Combo2->addItem(rents::PrefixEntry(entry));
    // Connected after the entries are added, so filling the box does not touch the grid. Index and
    // text are both stored because the box is editable and its text may match no entry.
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] {
        grid_.prefix.index = Combo2->currentIndex();
        grid_.prefix.text = Combo2->currentText();
        rents::LF_MaintientPrefixe(grid_);
        drawGrid();
    });

    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(dreculColumns);
    MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("Bail"), QStringLiteral("Code"), QStringLiteral("Libellé"),
                                            QStringLiteral("Ce reçu"), QStringLiteral("Appel"), QStringLiteral("Déjà reçu"),
                                            QStringLiteral("Solde")});
    MSFlexGrid2->verticalHeader()->hide();
    // The label takes what the lease, code and amount columns leave.
    for (const auto& [column, twips] : {std::pair{0, 700}, {1, 700}, {3, 1100}, {4, 1100}, {5, 1100}, {6, 1100}})
        MSFlexGrid2->setColumnWidth(column, platform::ui::TwipsToPixelsX(twips));
    MSFlexGrid2->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // setItem in drawGrid also emits cellChanged. Without the drawing_ test each redraw would call
    // SetCeRecu, which redraws in turn.
    connect(MSFlexGrid2, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!drawing_ && col == dreculCeRecu)
            SetCeRecu(row, MSFlexGrid2->item(row, col)->text());
    });

    auto* totals = new QHBoxLayout;
    for (QLabel* label : {lTotCeRecu, lTotDu, lTotRecu, lTotSolde}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(label);
    }
    auto* balances = new QHBoxLayout;
    balances->addWidget(lSoldeAnt);
    balances->addWidget(lSoldeImput);
    balances->addWidget(lEcart);
    balances->addStretch();
    balances->addWidget(Combo2);

    auto* commands = new QHBoxLayout;
    auto* repartir = new QPushButton(QStringLiteral("Répartir"), this);
    Command3.Add(3, repartir);
    connect(repartir, &QPushButton::clicked, this, [this] { Repartir(); });
    commands->addStretch();
    commands->addWidget(repartir);
    addPostingCommands(*commands);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(totals);
    layout->addLayout(balances);
    layout->addLayout(commands);
    resize(platform::ui::TwipsToPixelsX(9800), platform::ui::TwipsToPixelsY(7000));
}

QString DRecuL::tenantClass() const
{
    return grid_.farm ? cptclass::FarmTenants : cptclass::RentTenants;
}

// Resets the state kept between receipts and returns 1 in all cases. Kind 2 means farm leases; any
// other kind is handled as rents.
int DRecuL::init(int kind)
{
    grid_ = {};
    kind_ = kind;
    sComment = {};
    numEcrAnnul = 0;
    receiptAddress_ = {};
    receiptVoucher_ = QStringLiteral("R");
    receiptJournal_ = QStringLiteral("01");
    // Set after grid_ has been cleared, and before the prefix, caption and combo box that are
    // derived from it. Prefixes are active for rents only.
    grid_.farm = kind == 2;
    grid_.prefix = {!grid_.farm, 0, rents::PrefixEntry(0)};
    items_ = {};
    // Forgetting the validated texts makes the next text typed count as new, even if it equals one
    // from the receipt before.
    validated_.clear();
    SetCaption(grid_.farm ? QStringLiteral("Encaissement des fermages") : QStringLiteral("Encaissement des loyers"));
    Combo2->setVisible(!grid_.farm);
    LoadParamLoyers();
    drawGrid();
    return 1;
}

// Runs one field's check and shows its message. Nothing happens while gFocus is false, that is,
// while a message of this dialog is already open.
void DRecuL::validate(QLineEdit& box, bool (DRecuL::*valid)(QString&))
{
    if (!gFocus)
        return;
    QString mes;
    const bool accepted = (this->*valid)(mes);
    // Recorded after the check because the validators rewrite the box: the tenant becomes a label,
    // the amount is formatted. The text before the check would differ from the box and cause a
    // second validation when the focus leaves. A refused text is recorded too, so it is not
    // refused twice.
    validated_[&box] = box.text();
    if (!accepted && !mes.isEmpty()) {
        // The message box takes the focus from the field; the flag keeps that FocusOut from
        // validating again. The focus is given back once the flag is restored.
        gFocus = false;
        platform::ui::MsgBox(mes, platform::ui::vbExclamation, Caption());
        gFocus = true;
        box.setFocus();
    }
}

bool DRecuL::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (const auto& [index, valid] : {std::pair{0, &DRecuL::ValidTenant}, std::pair{1, &DRecuL::ValidAmount}}) {
            QLineEdit& box = Text1[index];
            // An empty box can be left without a message, and a text already validated is not
            // checked again, so tabbing through the fields neither reloads the tenant nor repeats
            // the spreading.
            if (watched == &box && !box.text().trimmed().isEmpty() && box.text() != validated_.value(&box))
                validate(box, valid);
        }
    }
    // The event is passed on in every case; the filter observes the focus change without consuming
    // it.
    return Window::eventFilter(watched, event);
}

// Resolves the text to an account number, checks that the account exists and has the right class,
// and only then loads it. A refusal returns before SetLoc, so the tenant and lines loaded earlier
// stay in place.
bool DRecuL::ValidTenant(QString& mes)
{
    QString text = Text1[0].text().trimmed();
    if (text.isEmpty()) {
        mes = QStringLiteral("Le locataire est obligatoire !");
        return false;
    }
    if (text == QLatin1String("__"))
        text.clear();
    // Five digits or more are read as a lease number, but for rents only: "01234" goes through
    // FindBailDlg to the lease's tenant, while "1234", or any text for farm leases, goes to the
    // account search.
    static const QRegularExpression leaseNumber(QStringLiteral("^\\d{5,}$"));
    const qint32 num = !grid_.farm && leaseNumber.match(text).hasMatch() ? dreculLeaseTenant(FindBailDlg(text, false, 1))
                                                                        : FindCptClasseDlg(text, tenantClass(), false);
    if (num == 0) {
        mes = QStringLiteral("Le locataire est obligatoire !");
        Text1[0].clear();
        return false;
    }
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // The number is tested as well as the row, so a negative result counts as not found. The class
    // is read only from an existing row, and before the recordset is closed.
    const bool found = num > 0 && !rs.Eof();
    const QString classe = found ? RowText(rs, "CLASSE").trimmed() : QString();
    rs.Close();
    if (!found) {
        mes = QStringLiteral("Ce compte n'existe pas !");
        Text1[0].clear();
        return false;
    }
    if (classe != tenantClass()) {
        mes = QStringLiteral("Un locataire doit obligatoirement être un compte de classe ") + tenantClass() + QStringLiteral(" !");
        Text1[0].clear();
        return false;
    }
    items_ = rents::SetLoc(grid_, num);
    Text1[0].setText(items_.tenantLabel);
    lOwner->setText(items_.ownerLabel);
    drawGrid();
    // The supporting documents to ask for are only a reminder: the tenant is already loaded and
    // the method still returns true.
    if (!items_.justifs.isEmpty()) {
        gFocus = false;
        platform::ui::MsgBox(QStringLiteral("Le(s) justificatif(s) suivant(s) doit (doivent) être demandé(s) à ce locataire :\r\n\r\n")
                                 + items_.justifs.join(QStringLiteral("\r\n")),
                             platform::ui::vbInformation, QStringLiteral("Justificatifs"));
        gFocus = true;
    }
    return true;
}

// Rewrites the amount in its display format and never refuses it. A star at either end asks for
// the automatic spreading.
bool DRecuL::ValidAmount(QString& mes)
{
    Q_UNUSED(mes);
    QString text = Text1[1].text().trimmed();
    if (text == QLatin1String("*")) {
        // With calls of 500 and 300 and 120 already received on the first, the amount due is 380 +
        // 300 = 680. A negative total gives 0. The star is put back in front so that the test
        // below treats the result as automatic.
        double due = 0;
        for (const rents::AllocationLine& line : grid_.lines)
            due += rents::CellAmount(line.appel) - rents::CellAmount(line.dejaRecu);
        text = QLatin1Char('*') + FormatNum(std::max(0.0, rents::RoundAmount(due)), AmountFormat());
    }
    const bool automatic = text.startsWith(QLatin1Char('*')) || text.endsWith(QLatin1Char('*'));
    if (automatic)
        text.remove(QLatin1Char('*'));
    const rents::ReceiptAmount receipt = rents::ReadReceiptAmount(text);
    QString shown = FormatNum(receipt.typed, AmountFormat());
    if (receipt.converted)
        shown += QLatin1Char(' ') + Settings().OtherCurrencyLetter;
    Text1[1].setText(shown);
    if (automatic) {
        // Repartir redraws the grid, and the totals with it; without the star the lines do not
        // change and only the totals are computed again.
        Repartir();
        return true;
    }
    LFTotFlex();
    return true;
}

void DRecuL::Repartir()
{
    // The accounting date is kept as dd/MM/yyyy, so its last four characters are the year handed
    // to the allocation.
    const QString date = ReadPref(Pref::DateComptable);
    rents::AutoVentile(grid_, Text1[1].text(), {date.right(4).toInt(), RentParams().rentFirst});
    drawGrid();
}

void DRecuL::SetCeRecu(int row, const QString& text)
{
    // A row outside the model is ignored, as it has no line to receive the amount.
    if (row < 0 || row >= int(grid_.lines.size()))
        return;
    rents::AllocationLine& line = grid_.lines[std::size_t(row)];
    const double amount = rents::RoundAmount(rents::CellAmount(text));
    // The typed text is turned into a rounded number and back, so the cell shows the normal form
    // of the amount after the redraw, not what was typed.
    line.ceRecu = rents::AmountCell(amount);
    // Account lines keep their label. For the others the prefix depends on how the amount compares
    // with what was called and already received, so it is worked out again at each change.
    if (!line.IsAccount())
        line.lib = rents::LFAjoutPrefixe(line.lib, amount, rents::CellAmount(line.appel), rents::CellAmount(line.dejaRecu), grid_.prefix);
    drawGrid();
}

// Gathers the tenant's balance, the accounting date, the settings and the amount box for
// rents::LFTotFlex, then copies its texts to the labels. It has to run after a change to the lines
// or to the amount.
void DRecuL::LFTotFlex()
{
    rents::TotalsInput input;
    input.soldeCompta = items_.soldeCompta;
    input.entryDate = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    input.editionWord = Settings().EditionWord;
    input.nivRelance = items_.nivRelance;
    input.amountText = Text1[1].text();
    const rents::AllocationTotals totals = rents::LFTotFlex(grid_, input);
    lTotCeRecu->setText(totals.totCeRecu);
    lTotDu->setText(totals.totDu);
    lTotRecu->setText(totals.totRecu);
    lTotSolde->setText(totals.totSolde);
    lSoldeAnt->setText(totals.soldeCaption + QStringLiteral(" : ") + totals.soldeAnt);
    lSoldeImput->setText(totals.soldeImput);
    lEcart->setText(totals.ecart);
}

// Rebuilds the totals and every cell from grid_, so it must follow each change to the lines.
void DRecuL::drawGrid()
{
    LFTotFlex();
    drawing_ = true;
    MSFlexGrid2->setRowCount(int(grid_.lines.size()));
    for (int row = 0; row < int(grid_.lines.size()); ++row) {
        const rents::AllocationLine& line = grid_.lines[std::size_t(row)];
        for (int col = 0; col < dreculColumns; ++col) {
            auto* item = new QTableWidgetItem(dreculCell(line, col));
            // The grey background marks the call, already received and balance columns, which are
            // figures for reference.
            item->setBackground(col >= 4 ? QColor(224, 224, 224) : QColor(255, 255, 245));
            item->setTextAlignment((col >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (col == 6)
                item->setForeground(QColor(255, 0, 0));
            // New items are editable by default, so the flag is removed everywhere except in "Ce
            // reçu".
            if (col != dreculCeRecu)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the item and deletes the one it replaces, so no item
            // pointer may be kept across a redraw.
            MSFlexGrid2->setItem(row, col, item);
        }
    }
    drawing_ = false;
}

} // namespace kvb
