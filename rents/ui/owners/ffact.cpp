/*
 * Shows the schedule of supplier invoices in one window with two panels, the list and the edit
 * form, of which one is visible at a time. InitListe reads the invoices into rows_ and redraws the
 * grid in the same order, so a grid row is also an index into rows_. Buttons all pass through
 * Command1_Click, which works on the selected row and returns to the list by reloading it.
 * Selection marks are kept in rows_ until the next reload.
 */
#include "rents/ui/owners/ffact.h"

#include "accounts/ui/account/accountwindows.h"
#include "core/amounts/amounts.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/settings/amountsettings.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "rents/ui/lot/flotlayout.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The headings, the widths in init and the cells built in InitListe must all keep this number of
// entries.
constexpr int ffactColumns = 11;
constexpr int ffactSelected = 8;

} // namespace

// The order of the steps matters: the buttons are created before buildList lays some of them out,
// and init sets the sort order before InitListe reads the list with it.
FFact::FFact()
    : Window(QStringLiteral("FFact")), PictView{new QWidget(this), new QGroupBox(QStringLiteral("Facture à payer"), this)},
      PictADR{new QGroupBox(QStringLiteral("Adresse chèque :"), this), new QGroupBox(QStringLiteral("Coordonnées bancaires :"), this)},
      MSFlexGrid2(new QTableWidget(this)), ColNoLF0(new QComboBox(this)), Check1(new QCheckBox(QStringLiteral("Part locataire"), this)),
      Label2_3(new QLabel(this)), wiring_(new NavKeyWiring(*this, this))
{
    // A box left before the first Enter or Tab of the window is not checked: the keyboard layer
    // raises the flag only once it has moved on.
    gFocus = false;
    SetCaption(QStringLiteral("Echéancier des factures"));
    const char* captions[] = {"Ok et suivant", "Ok et fin", "Annuler", "Ajouter", "Modifier", "Supprimer",
                              "Générer les réglements sélectionnés...", "...", "Commentaires...", "Régler un acompte...",
                              "Imprimer...", "Compte..."};
    // A caption's position is the button's index in Command1 and the case it reaches in
    // Command1_Click, so moving a caption changes what its button does.
    for (int i = 0; i < 12; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    buildList();
    buildEdit();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PictView[0]);
    layout->addWidget(PictView[1]);
    resize(platform::ui::TwipsToPixelsX(11200), platform::ui::TwipsToPixelsY(7600));
    PictView[1]->hide();
    ApplyFormLook(*this);
    init();
    InitListe();
}

void FFact::OnLoad()
{
    CentreFormBelowMenus(*this);
}

void FFact::buildList()
{
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(ffactColumns);
    MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("num"), QStringLiteral("Date"), QStringLiteral("Propriétaire"),
                                            QStringLiteral("Fourn./Tiers"), QString(), QStringLiteral("Montant"), QStringLiteral("Libellé"),
                                            QStringLiteral("N°PROP"), QStringLiteral("Sél."), QString(), QStringLiteral("Solde")});
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(MSFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RowDoubleClicked(row); });
    connect(MSFlexGrid2->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) { HeaderDoubleClicked(column); });
    auto* buttons = new QHBoxLayout;
    // Only the commands that act on the list go in this panel; 0, 1, 2, 7 and 8 are left out.
    for (int i : {3, 4, 5, 6, 9, 10, 11})
        buttons->addWidget(&Command1[i]);
    auto* layout = new QVBoxLayout(PictView[0]);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(buttons);
}

void FFact::init()
{
    const int widths[] = {0, 520, 2800, 1200, 200, 900, 2750, 900, 400, 0, 900};
    for (int col = 0; col < ffactColumns; ++col)
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, platform::ui::TwipsToPixelsX(widths[col]));
    // Columns 0 and 9 carry the invoice number and the owner's number and are not meant for
    // display, hence their zero widths too.
    MSFlexGrid2->setColumnHidden(0, true);
    MSFlexGrid2->setColumnHidden(9, true);
    order_ = 0;
}

void FFact::InitListe()
{
    platform::ui::SetHourglass(true);
    // The whole vector is replaced, so marks set by double-click give way to the selected values
    // this call returns, and references or row indexes taken earlier no longer hold.
    rows_ = ListSupplierInvoices(order_);
    MSFlexGrid2->setRowCount(int(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row) {
        const SupplierInvoiceRow& r = rows_[std::size_t(row)];
        const QString cells[] = {QString::number(r.num), r.date, r.owner, r.supplier, r.piece,
                                 FormatMt(r.mt, AmountFormat()).trimmed(), r.label, r.aff, r.selected ? QStringLiteral("Oui") : QString(),
                                 QString::number(r.ownerNum), FormatMt(r.balance, AmountFormat()).trimmed()};
        for (int col = 0; col < ffactColumns; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            const bool right = col == 5 || col == 7 || col == 9 || col == 10;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Red marks the rows flagged as due, across all their columns.
            item->setForeground(r.due ? QColor(255, 0, 0) : QColor(0, 0, 0));
            MSFlexGrid2->setItem(row, col, item);
        }
    }
    const bool any = !rows_.empty();
    // Modify, delete and settle need a row, so they are disabled on an empty list. The account
    // button stays enabled and relies on the check of selectedRow instead.
    for (int i : {4, 5, 6})
        Command1[i].setEnabled(any);
    if (any)
        MSFlexGrid2->selectRow(0);
    platform::ui::SetHourglass(false);
}

int FFact::selectedRow() const
{
    // Gives -1 when there is no current row or it lies outside rows_; callers must test for it
    // before indexing.
    const int row = MSFlexGrid2->currentRow();
    return row >= 0 && row < int(rows_.size()) ? row : -1;
}

void FFact::HeaderDoubleClicked(int column)
{
    // Maps a column to its sort order, -1 meaning that it does not sort: "Date" (1) gives 0,
    // "Propriétaire" (2) gives 1, "Fourn./Tiers" (3) gives 2 and "N°PROP" (7) gives 3. The table
    // ends at column 7, so the bound below must be tested before the lookup.
    const int orders[] = {-1, 0, 1, 2, -1, -1, -1, 3};
    if (column < 0 || column > 7 || orders[column] < 0)
        return;
    order_ = orders[column];
    InitListe();
}

void FFact::RowDoubleClicked(int row)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    SupplierInvoiceRow& r = rows_[std::size_t(row)];
    // Removing a mark needs no check; only setting one can leave the owner in debit.
    if (r.selected) {
        r.selected = false;
    } else {
        // The balance is asked for while this row is still unmarked. From 0.01 up the row is
        // marked at once; below that the user decides. With -120 the question speaks of a debit of
        // 120, the sign being dropped because the sentence already says it.
        const double available = SupplierSelectionBalance(rows_, std::size_t(row));
        r.selected = available >= 0.01
                     || platform::ui::MsgBox(QStringLiteral("Si vous effectuez ce règlement, le propriétaire deviendra débiteur de ")
                                                 + FormatMt(std::abs(available), AmountFormat()).trimmed()
                                                 + QStringLiteral("\rVoulez l'effectuer quand même ?"),
                                             platform::ui::vbQuestion | platform::ui::vbYesNo, QStringLiteral("Attention"))
                            == platform::ui::vbYes;
    }
    // Just this cell is rewritten: a reload through InitListe would replace rows_ and the marks in
    // it.
    MSFlexGrid2->item(row, ffactSelected)->setText(r.selected ? QStringLiteral("Oui") : QString());
}

void FFact::showList()
{
    PictView[1]->hide();
    PictView[0]->show();
    // The list is read again on each return, after a cancel as well, which also moves the
    // selection back to the first row.
    InitListe();
}

void FFact::showEdit()
{
    PictView[0]->hide();
    PictView[1]->show();
}

void FFact::Command1_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
        // True stands for "Ok et suivant" (0), false for "Ok et fin" (1).
        okClick(index == 0);
        break;
    case 2:
        showList();
        break;
    case 3:
        showEdit();
        FactNew();
        break;
    case 4: {
        const int row = selectedRow();
        if (row < 0)
            break;
        // The invoice is loaded before the panels are switched, so a failed load leaves the list
        // on screen, and the list is then read again.
        if (FactLoad(rows_[std::size_t(row)].num)) {
            showEdit();
            Text1[0].setFocus();
            Text1[0].selectAll();
        } else {
            InitListe();
        }
        break;
    }
    case 5: {
        const int row = selectedRow();
        if (row >= 0
            && platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette facture ?"),
                                    platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Attention"))
                   == platform::ui::vbYes) {
            platform::ui::SetHourglass(true);
            // The number is passed by value, so it stays valid when FactDel reloads the list and
            // replaces rows_.
            FactDel(rows_[std::size_t(row)].num);
            platform::ui::SetHourglass(false);
        }
        break;
    }
    case 6:
        settleSelected();
        break;
    case 7:
        FLotPickLibAuto(Text1[6]);
        break;
    case 8:
        editRemarks();
        break;
    case 9:
        payInstalment();
        break;
    case 10:
        printClick();
        break;
    case 11: {
        const int row = selectedRow();
        if (row >= 0)
            OpenFicheCpt(rows_[std::size_t(row)].ownerNum, 0, 2, false, false);
        break;
    }
    default:
        break;
    }
}

void FFact::FactDel(qint32 num)
{
    // Starts true so that a deletion that throws shows its own error alone, without the message
    // about the tenant's share.
    bool whole = true;
    try {
        whole = DeleteSupplierInvoice(num);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("La facture n'a pas été supprimée : rien n'a été modifié.\r\r") + error.description(),
                             platform::ui::vbCritical, QStringLiteral("Suppression"));
    }
    // False reports that the tenant's share stayed on its rent notice because a receipt was
    // already issued for it; it is not an error.
    if (!whole)
        platform::ui::MsgBox(QStringLiteral("La part locataire n'a pas pu être supprimée de son avis d'échéance car elle a déjà fait "
                                            "l'objet d'un reçu !"),
                             platform::ui::vbInformation, QStringLiteral("Suppression"));
    // Reached after a reported error too, so the list shows the invoices as they are now stored.
    // An exception of another type leaves the method before this reload.
    InitListe();
}

} // namespace kvb
