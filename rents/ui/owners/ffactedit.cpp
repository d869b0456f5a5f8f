// The edit panel of the supplier-invoice schedule: one invoice, its owner, lot and supplier, its
// cheque or transfer details, its tenant share, the field checks and the save.
#include "rents/ui/owners/ffact.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/search/findtiers.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/bank/details/ribkey.h"
#include "core/dialogs/questiondialog.h"
#include "core/leases/duecodes.h"
#include "core/leases/managementcodes.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "rents/data/lotutilities.h"
#include "rents/postings/rentfields.h"
#include "rents/ui/common/rentlaunchers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The boxes of the edit panel in their order, with their check.
const std::pair<int, const char*> ffacteditBoxes[] = {
    {0, "PROP;UCASE"}, {4, "TIERS;UCASE"}, {1, "PIECE;UCASE"}, {2, "MTECRNEG"}, {3, "CODELF;UCASE"}, {6, "LIBECR"},
    {8, "DATE"}, {23, "BAIL"}, {5, "MTPOS"}, {7, "LIBAPPEL"}, {24, "CODELFLOC;UCASE"}, {9, "ADR1"}, {10, "ADR2"},
    {11, "ADR3"}, {12, "ADR4"}, {22, "ADR5"}, {13, "ORD1"}, {14, "ORD2"}, {15, "PROP_CDBQ"}, {16, "PROP_CDGUI"},
    {17, "PROP_CPT"}, {18, "PROP_CLE"}, {19, "PROP_BANQUE"}, {20, "PROP_AGENCE"}, {21, "JFC_NOM"}};

// The cheque boxes in the order of FACTDIF.LC, the bank boxes in the order of FACTDIF.VIR.
const int ffacteditCheque[] = {9, 10, 11, 12, 22, 13, 14};
// The two tables are read side by side by loops that run to 7, and position alone ties a box to
// its stored value: position 4 is box 22 on the cheque side and box 19 on the bank side. A
// reordered or added entry needs the same change in InitTiers and in the captions of buildEdit.
const int ffacteditBank[] = {15, 16, 17, 18, 19, 20, 21};

QString ffacteditText(const platform::db::Recordset& rs, const char* field)
{
    return RentFieldText(rs, QString::fromLatin1(field)).trimmed();
}

} // namespace

// Fills controls that must exist by now: ColNoLF0, Check1, Label2_3, both PictADR groups,
// PictView[1], the Command1 buttons placed below, and wiring_.
void FFact::buildEdit()
{
    for (const auto& [index, tag] : ffacteditBoxes) {
        auto* box = new QLineEdit(this);
        // The tag drives ValidControl, which compares the part before the semicolon: "PROP;UCASE"
        // is checked as "PROP".
        box->setProperty("Tag", QString::fromLatin1(tag));
        Text1.Add(index, box);
        SetControlIndex(*box, index);
        // Qt calls the filter installed last first, so this window's eventFilter sees an event
        // before wiring_ does, and wiring_ gets it if that filter returns false. Swapping the two
        // lines changes who validates first.
        box->installEventFilter(wiring_);
        box->installEventFilter(this);
    }
    ColNoLF0->installEventFilter(wiring_);
    ColNoLF0->installEventFilter(this);
    Check1->installEventFilter(wiring_);
    // Enter and Tab go through the boxes in their order, the lot after the owner and the tenant
    // share's box after the due date.
    QWidget* previous = nullptr;
    // setTabOrder links two widgets at a time, so previous carries the chain across the inner
    // loop. The start reads box 0, ColNoLF0, box 4; later it reads box 8, Check1, box 23.
    for (const auto& [index, kindTag] : ffacteditBoxes) {
        Q_UNUSED(kindTag);
        for (QWidget* next : {static_cast<QWidget*>(&Text1[index]), index == 0 ? static_cast<QWidget*>(ColNoLF0) : nullptr,
                              index == 8 ? static_cast<QWidget*>(Check1) : nullptr}) {
            if (next == nullptr)
                continue;
            if (previous != nullptr)
                setTabOrder(previous, next);
            previous = next;
        }
    }
    // textChanged also fires when code sets the text, so loading or resetting an invoice switches
    // the detail panels just as typing does.
    connect(&Text1[1], &QLineEdit::textChanged, this, [this] { pieceChanged(); });
    // The lot box shows the lot's code; its list also shows the tenant and the lot's address.
    ColNoLF0->setModel(new QStandardItemModel(0, 2, ColNoLF0));
    // Column 0 of the model holds the lot code and is what the closed box displays; a table view
    // is needed for the drop-down to show column 1 as well. At 96 dpi, 6000 twips make 400 pixels.
    auto* lotList = new QTableView(ColNoLF0);
    lotList->horizontalHeader()->hide();
    lotList->verticalHeader()->hide();
    lotList->horizontalHeader()->setStretchLastSection(true);
    lotList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lotList->setShowGrid(false);
    lotList->setMinimumWidth(platform::ui::TwipsToPixelsX(6000));
    ColNoLF0->setView(lotList);
    connect(ColNoLF0, &QComboBox::currentIndexChanged, this, [this] { lotClick(); });
    // clicked is not emitted by setChecked, so code that ticks or unticks the box itself has to
    // call shareClick afterwards, as FactNew, FactLoad and lotClick do.
    connect(Check1, &QCheckBox::clicked, this, [this] { shareClick(); });

    auto* head = new QGridLayout;
    // Row, caption column, caption, widget: the widget goes one column to the right of its
    // caption, so captions use columns 0 and 2.
    const std::tuple<int, int, const char*, QWidget*> cells[] = {
        {0, 0, "Propriétaire", &Text1[0]}, {0, 2, "Code", ColNoLF0}, {1, 0, "Fourn./Tiers", &Text1[4]}, {1, 2, "Pièce", &Text1[1]},
        {2, 0, "Montant", &Text1[2]},      {2, 2, "Code", &Text1[3]}, {3, 0, "Libellé", &Text1[6]},      {4, 0, "Echéance", &Text1[8]}};
    for (const auto& [row, col, caption, widget] : cells) {
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col);
        head->addWidget(widget, row, col + 1);
    }
    head->addWidget(&Command1[7], 3, 2);
    auto* share = new QGridLayout;
    share->addWidget(Check1, 0, 0);
    share->addWidget(Label2_3, 0, 1, 1, 3);
    const std::tuple<int, int, const char*, int> shareCells[] = {{1, 0, "Bail", 23}, {1, 2, "Montant", 5}, {2, 0, "Libellé", 7}, {2, 2, "Code", 24}};
    for (const auto& [row, col, caption, index] : shareCells) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        // shareClick finds the caption again through this name, for example "share23" for box 23,
        // to grey it along with its box.
        label->setObjectName(QStringLiteral("share%1").arg(index));
        share->addWidget(label, row, col);
        share->addWidget(&Text1[index], row, col + 1);
    }
    auto* cheque = new QFormLayout(PictADR[0]);
    for (int i = 0; i < 5; ++i)
        cheque->addRow(QString(), &Text1[ffacteditCheque[i]]);
    cheque->addRow(QStringLiteral("A l'ordre de :"), &Text1[13]);
    cheque->addRow(QString(), &Text1[14]);
    cheque->addRow(QString(), &Command1[8]);
    auto* bank = new QFormLayout(PictADR[1]);
    // Captions in the order of ffacteditBank: the fourth, "Clé", labels box 18.
    const char* bankCaptions[] = {"Code banque", "Code guichet", "N° de compte", "Clé", "Banque", "Agence", "Bénéf."};
    for (int i = 0; i < 7; ++i)
        bank->addRow(QString::fromUtf8(bankCaptions[i]), &Text1[ffacteditBank[i]]);
    auto* details = new QHBoxLayout;
    details->addWidget(PictADR[0]);
    details->addWidget(PictADR[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i : {0, 1, 2})
        buttons->addWidget(&Command1[i]);
    auto* layout = new QVBoxLayout(PictView[1]);
    layout->addLayout(head);
    layout->addLayout(share);
    layout->addLayout(details);
    layout->addLayout(buttons);
}

QString FFact::tag(const QLineEdit& box) const
{
    return box.property("Tag").toString().section(u';', 0, 0);
}

// Starts a blank invoice. invoice_ is reset before the Init calls because they write the owner,
// lot, supplier and lease into it.
void FFact::FactNew()
{
    // A change of text is what triggers pieceChanged. Writing "*" first makes the clear below a
    // real change even if the box was already empty, so both detail panels are hidden again.
    Text1[1].setText(QStringLiteral("*"));
    for (int index : Text1.Indices())
        Text1[index].clear();
    remarks_ = QStringList(5, QString());
    invoice_ = {};
    Check1->setChecked(false);
    shareClick();
    InitPROP(0, QStringLiteral("00000"));
    InitTiers(0);
    InitBail(0);
    showEdit();
    Text1[0].setFocus();
    Command1[0].setVisible(true);
}

// Reads into a local first, so an invoice that can't be loaded leaves the panel and invoice_ as
// they were. It neither shows the panel nor sets the focus; that is left to the caller.
bool FFact::FactLoad(qint32 num)
{
    SupplierInvoice invoice;
    if (!LoadSupplierInvoice(num, invoice))
        return false;
    invoice_ = invoice;
    // InitTiers puts the supplier's current address and bank details in the boxes; the invoice's
    // own stored details overwrite them further down, so these calls must come first.
    InitPROP(invoice.owner, invoice.noLot);
    InitTiers(invoice.supplier);
    // Box 23 needs its lease text before shareClick runs: with the share ticked, the box empty and
    // the panel visible, shareClick would start a lease search.
    InitBail(invoice.lease);
    Text1[2].setText(FormatMt(invoice.mt, AmountFormat()).trimmed());
    Text1[1].setText(invoice.piece);
    Text1[3].setText(invoice.code);
    Text1[6].setText(invoice.label);
    Text1[8].setText(invoice.date.toString(QStringLiteral("dd/MM/yyyy")));
    Check1->setChecked(invoice.lease > 0);
    shareClick();
    // shareClick can change box 23 and invoice_.lease, so both are set again from the stored
    // lease.
    InitBail(invoice.lease);
    remarks_ = invoice.remarks;
    // value(i) gives an empty string past the end of a list, so an invoice with fewer than seven
    // stored entries blanks the remaining boxes instead of keeping the supplier's details there.
    for (int i = 0; i < 7; ++i) {
        Text1[ffacteditCheque[i]].setText(invoice.cheque.value(i));
        Text1[ffacteditBank[i]].setText(invoice.transfer.value(i));
    }
    Command1[0].setVisible(false);
    // The tick follows the lease, while these boxes follow the call line and the share: an invoice
    // with a lease but callLine 0 shows the box ticked and the amount, label and code empty. They
    // are filled after shareClick, which clears them when the box is unticked.
    const bool share = invoice.callLine > 0 && invoice.share != 0;
    Text1[5].setText(share ? FormatMt(invoice.share, AmountFormat()).trimmed() : QString());
    Text1[7].setText(share ? invoice.shareLabel : QString());
    Text1[24].setText(share ? invoice.shareCode : QString());
    return true;
}

// Makes owner the invoice's owner, refills the lot list and selects the lot whose code begins with
// the text given. An owner without a CPT row leaves the owner box empty.
void FFact::InitPROP(qint32 owner, const QString& lot)
{
    invoice_.owner = owner;
    // Adding the first row to an empty combo box selects it and would run lotClick on a
    // half-filled list; the signals stay blocked until the list is complete.
    ColNoLF0->blockSignals(true);
    auto* lots = static_cast<QStandardItemModel*>(ColNoLF0->model());
    lots->removeRows(0, lots->rowCount());
    // Each let lot with its lease, so that the tenant share goes to the tenant shown.
    for (const OwnerLotRow& row : LotBailRows(owner, true)) {
        auto* code = new QStandardItem(row.number);
        // lotClick gets the lot's record number back through currentData, whose default role is
        // UserRole.
        code->setData(row.num, Qt::UserRole);
        lots->appendRow({code, new QStandardItem(row.description)});
    }
    ColNoLF0->blockSignals(false);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {owner});
    // setText also resets the box's modified flag, which validOwner reads to tell an owner set by
    // code from one typed by the user. validOwner rebuilds this same "code label" string for its
    // comparison, so the two must keep one format.
    Text1[0].setText(rs.Eof() ? QString() : GetCptCode(rs) + u' ' + RentFieldText(rs, QStringLiteral("LIB")));
    rs.Close();
    // Without a match the first lot is taken; "00000" therefore means the first lot unless a code
    // begins that way.
    int found = 0;
    for (int i = 0; i < ColNoLF0->count(); ++i) {
        if (ColNoLF0->itemText(i).startsWith(lot.trimmed())) {
            found = i;
            break;
        }
    }
    ColNoLF0->setCurrentIndex(found);
    // setCurrentIndex emits nothing if the index is already the current one, which is usual for
    // the first lot, so the lot's details are refreshed by a direct call.
    lotClick();
}

void FFact::lotClick()
{
    // An empty list has no current data and gives lot -1 with an empty noLot.
    invoice_.lot = ColNoLF0->currentData().isValid() ? ColNoLF0->currentData().toInt() : -1;
    invoice_.noLot = ColNoLF0->currentText().left(5);
    // The tenant is what the lot's row names before its no-break space.
    const QString description = ColNoLF0->model()->index(std::max(0, ColNoLF0->currentIndex()), 1).data().toString();
    // A description without the no-break space names no tenant and counts as an unlet lot, even if
    // it holds other text.
    const QString tenant = description.contains(QChar(0xA0)) ? description.section(QChar(0xA0), 0, 0).trimmed() : QString();
    Label2_3->setText(tenant);
    if (tenant.isEmpty())
        Check1->setChecked(false);
    // Without a tenant there is nobody to charge: the share is unticked and disabled, then
    // shareClick empties its boxes and sets the lease to 0. With a tenant, the user's tick is left
    // alone.
    Check1->setEnabled(!tenant.isEmpty());
    if (tenant.isEmpty())
        shareClick();
}

// Loads the supplier's reference, cheque address and bank details over whatever the boxes hold,
// including details typed by hand. A number without a TIERS row, such as 0, empties them.
void FFact::InitTiers(qint32 supplier)
{
    invoice_.supplier = supplier;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {supplier});
    if (rs.Eof()) {
        rs.Close();
        Text1[4].clear();
        for (int i = 0; i < 7; ++i) {
            Text1[ffacteditCheque[i]].clear();
            Text1[ffacteditBank[i]].clear();
        }
        return;
    }
    Text1[4].setText(ffacteditText(rs, "REF"));
    const QString cp = ffacteditText(rs, "CP");
    // Seven values in the order of ffacteditCheque. The third line stays blank, ADR3 goes to the
    // fourth, and the fifth joins postcode and town: "75001" and "PARIS" give "75001 PARIS", while
    // an empty postcode gives "PARIS" without a leading space.
    const QString values[] = {ffacteditText(rs, "ADR1"), ffacteditText(rs, "ADR2"), QString(), ffacteditText(rs, "ADR3"),
                              cp.isEmpty() ? ffacteditText(rs, "LOC") : cp + u' ' + ffacteditText(rs, "LOC"),
                              ffacteditText(rs, "ORD1"), ffacteditText(rs, "ORD2")};
    for (int i = 0; i < 7; ++i)
        Text1[ffacteditCheque[i]].setText(values[i]);
    // The last field is not a bank field: the beneficiary box 21 starts with the supplier's ADR1.
    const char* bank[] = {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_BANQUE", "BQ_AGENCE", "ADR1"};
    for (int i = 0; i < 7; ++i)
        Text1[ffacteditBank[i]].setText(ffacteditText(rs, bank[i]));
    rs.Close();
}

// Shows the lease and its tenant account and records it in invoice_. A number without a BAIL row
// gives lease 0, which ValidControl treats as no lease chosen.
void FFact::InitBail(qint32 lease)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NOBAIL, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM BAIL LEFT JOIN CPT ON CPT.NUM=BAIL.NUMLOC WHERE BAIL.NUM=?"),
        platform::db::dbOpenSnapshot, {lease});
    if (rs.Eof()) {
        Text1[23].clear();
        invoice_.lease = 0;
    } else {
        const QString ncpt = ffacteditText(rs, "NCPT");
        // The lease number comes first because ValidControl searches again on the five leading
        // digits of this text. The LEFT JOIN keeps a lease whose tenant account is absent; the
        // text then ends after the dash.
        Text1[23].setText(ffacteditText(rs, "NOBAIL") + QStringLiteral(" - ")
                          + (ncpt.isEmpty() ? QString() : AccountCode(ffacteditText(rs, "CLASSE"), ncpt) + u' ' + ffacteditText(rs, "LIB")));
        invoice_.lease = lease;
    }
    rs.Close();
}

// Brings the share boxes in line with Check1. Unticking discards what they held and the lease, so
// ticking again starts from empty boxes.
void FFact::shareClick()
{
    const bool on = Check1->isChecked();
    for (int index : {5, 7, 23, 24}) {
        Text1[index].setEnabled(on);
        if (!on)
            Text1[index].clear();
        if (QLabel* label = findChild<QLabel*>(QStringLiteral("share%1").arg(index)))
            label->setStyleSheet(on ? QString() : QStringLiteral("color: rgb(128, 128, 128)"));
    }
    if (!on)
        invoice_.lease = 0;
    // A fresh tick looks up the lease from the tenant's name shown beside the box. isVisible is
    // false while the panel is hidden, so filling a hidden panel opens no search.
    if (on && Text1[23].text().trimmed().isEmpty() && Text1[23].isVisible()) {
        Text1[23].setText(Label2_3->text());
        QString mes;
        if (ValidControl(Text1[23], mes) && mes.isEmpty()) {
            // The amount box can take the focus because the loop above has already enabled it; Qt
            // gives no focus to a disabled widget.
            Text1[5].setFocus();
            Text1[5].selectAll();
        }
    }
}

// "L" shows the cheque details and "V" the bank details, in either case; other text hides both,
// and validateAll then skips the hidden boxes.
void FFact::pieceChanged()
{
    const QString piece = Text1[1].text().trimmed().toUpper();
    PictADR[0]->setVisible(piece == QLatin1String("L"));
    PictADR[1]->setVisible(piece == QLatin1String("V"));
}

bool FFact::eventFilter(QObject* watched, QEvent* event)
{
    // The lot box drops its list as soon as it is reached, to choose the lot at once; not when
    // the focus comes back from that list.
    if (watched == ColNoLF0 && event->type() == QEvent::FocusIn && ColNoLF0->count() > 0 && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // OtherFocusReason is what a plain setFocus call gives. A closing popup returns the focus
        // with PopupFocusReason, which is left out here; otherwise the list would reopen as soon
        // as it closed.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason)
            ColNoLF0->showPopup();
    }
    // The label is completed rather than retyped: the caret goes to its end.
    if (watched == &Text1[6] && event->type() == QEvent::FocusIn) {
        // QLineEdit handles the event after this filter and selects its whole text on a Tab, so
        // moving the caret here would be undone. The queued call runs once that handling is over.
        const bool handled = Window::eventFilter(watched, event);
        QMetaObject::invokeMethod(&Text1[6], [this] { Text1[6].end(false); }, Qt::QueuedConnection);
        return handled;
    }
    // The visibility test keeps a window being hidden or closed from validating the box that loses
    // the focus.
    if (event->type() == QEvent::FocusOut && isVisible())
        for (int index : Text1.Indices())
            if (watched == &Text1[index]) {
                QLineEdit& box = Text1[index];
                NavLostFocusText(*this, box);
                // Done after the validation, which may itself replace the text: "A\r\nB" ends up
                // as "AB".
                box.setText(QString(box.text()).remove(QStringLiteral("\r\n")).remove(u'\r'));
                break;
            }
    return Window::eventFilter(watched, event);
}

bool FFact::ValidControl(QString& prompt, QWidget& control)
{
    for (int index : Text1.Indices())
        if (&control == &Text1[index])
            return ValidControl(Text1[index], prompt);
    return true;
}

// On success invoice_.owner is the owner to save. A refusal goes back to owner 0 and its lot list,
// so a rejected entry can't leave the previous owner behind.
bool FFact::validOwner(QLineEdit& box, QString& mes)
{
    const QString text = box.text().trimmed();
    const auto clear = [&](const QString& message) {
        InitPROP(0, QStringLiteral("00000"));
        box.clear();
        mes = message;
        return false;
    };
    if (text.isEmpty()) {
        InitPROP(0, QStringLiteral("00000"));
        return false;
    }
    // An owner box not retyped since it was filled is compared with the account again and accepted
    // without a search, so merely passing through the box opens no dialog.
    if (invoice_.owner != 0 && box.text() == Text1[0].text() && !Text1[0].isModified()) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {invoice_.owner});
        const bool same = !rs.Eof() && GetCptCode(rs) + u' ' + RentFieldText(rs, QStringLiteral("LIB")) == text;
        rs.Close();
        if (same)
            return true;
    }
    // The result has four cases below: 0 and -1 have their own messages, other negative values
    // clear the box without one, and a positive number is an account still to be checked.
    const qint32 num = FindCptClasseDlg(text, QStringLiteral("4112"), false);
    if (num == 0)
        return clear(QStringLiteral("Le propriétaire est obligatoire !"));
    if (num == -1)
        return clear(QStringLiteral("Ce compte n'existe pas !"));
    if (num < 1)
        return clear(QString());
    // Returns before InitPROP, which would send the chosen lot back to the first of the list.
    if (num == invoice_.owner)
        return true;
    // One row is enough to know whether the owner has a lot.
    platform::db::Recordset lots =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM LOT WHERE NUMPROP=?"), platform::db::dbOpenSnapshot, {num});
    const bool hasLot = !lots.Eof();
    lots.Close();
    if (!hasLot)
        return clear(QStringLiteral("Ce propriétaire n'a pas de lot !"));
    // The class is read from the account itself, so the 4112 rule does not depend on the search
    // having filtered by class.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const bool found = !rs.Eof();
    const QString classe = found ? ffacteditText(rs, "CLASSE") : QString();
    rs.Close();
    if (!found)
        return clear(QStringLiteral("Ce compte n'existe pas !"));
    if (classe != QLatin1String("4112"))
        return clear(QStringLiteral("Un propriétaire doit obligatoirement être un compte de classe 4112 !"));
    InitPROP(num, QStringLiteral("00000"));
    return true;
}

// Sets invoice_.supplier and the supplier's details, or sets the supplier to 0 on failure.
bool FFact::validSupplier(QLineEdit& box, QString& mes)
{
    QString text = box.text().trimmed();
    // An unchanged reference returns before InitTiers, which would overwrite cheque or bank
    // details edited for this invoice.
    if (invoice_.supplier > 0) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {invoice_.supplier});
        const bool same = !rs.Eof() && ffacteditText(rs, "REF") == text;
        rs.Close();
        if (same)
            return true;
    }
    const qint32 num = FindTiersDas2(text);
    if (num == 0) {
        box.clear();
        invoice_.supplier = 0;
        return false;
    }
    // Confirms that the number found has a TIERS row before InitTiers replaces the details; a
    // negative number counts as not found and also empties the box.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const bool found = num > 0 && !rs.Eof();
    const QString ref = found ? ffacteditText(rs, "REF") : QString();
    rs.Close();
    if (!found) {
        mes = QStringLiteral("Ce tiers n'existe pas !");
        if (num < 0)
            box.clear();
        invoice_.supplier = 0;
        return false;
    }
    InitTiers(num);
    box.setText(ref);
    return true;
}

// Accepts a code from the list, otherwise has the user pick one. An empty box matches no entry, so
// it opens the dialog too; leaving the dialog without choosing empties the box and fails the
// check.
bool FFact::validCode(QLineEdit& box)
{
    const QString text = box.text().trimmed();
    for (const QString& entry : LoadCodesCharges(1))
        if (ManagementCodeOf(entry) == text && !text.isEmpty())
            return true;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(33, false);
    dialog.InitPROP(1);
    dialog.ShowModal();
    const bool chosen = dialog.retVal == 1;
    // Read before UnloadDQuestDiv, while the dialog still holds its selection.
    const QString code = ManagementCodeOf(dialog.Text(QStringLiteral("List1(3)")));
    UnloadDQuestDiv();
    box.setText(chosen ? code : QString());
    return chosen;
}

// Picks the check by tag. Some kinds return from their own branch; the others reach the end, where
// the normalised text is written back and a refused box takes the focus again. False with an empty
// mes means refused without a message to show.
bool FFact::ValidControl(QLineEdit& control, QString& mes)
{
    mes.clear();
    const QString kind = tag(control);
    QString text = control.text().trimmed();
    bool valid = true;
    // isVisible is false while the window itself is hidden, so the piece code is read as well to
    // know which details apply.
    const bool cheque = PictADR[0]->isVisible() || Text1[1].text().trimmed().toUpper() == QLatin1String("L");
    const bool transfer = PictADR[1]->isVisible() || Text1[1].text().trimmed().toUpper() == QLatin1String("V");
    if (kind == QLatin1String("BAIL")) {
        if (control.isEnabled()) {
            if (!text.isEmpty()) {
                // A box filled by InitBail reads "00012 - " and the tenant; it is searched by
                // "00012" alone. Text not beginning with five digits, such as a tenant's name, is
                // searched whole.
                const QString first = text.left(5);
                if (first.size() == 5 && std::all_of(first.begin(), first.end(), [](QChar c) { return c.isDigit(); }))
                    text = first;
                InitBail(FindBailDlg(text, false, 1));
            }
            valid = invoice_.lease > 0;
            return valid;
        }
    } else if (kind == QLatin1String("ADR1") || kind == QLatin1String("ORD1")) {
        if (cheque) {
            if (kind == QLatin1String("ADR1") && text == QLatin1String("*")) {
                // "*" brings back the supplier's own details after manual changes. The number is
                // copied first because InitTiers(0), which empties the boxes, also sets
                // invoice_.supplier to 0.
                const qint32 supplier = invoice_.supplier;
                InitTiers(0);
                InitTiers(supplier);
                return true;
            }
            if (text.isEmpty())
                mes = QStringLiteral("L'adresse et l'ordre sont obligatoires !");
        }
        return true;
    } else if (kind.startsWith(QLatin1String("PROP_")) || kind == QLatin1String("JFC_NOM")) {
        if (transfer) {
            if (kind == QLatin1String("PROP_CDBQ") && text == QLatin1String("*")) {
                // Same reload as for the cheque address, and it refreshes both sets of details
                // since InitTiers fills both.
                const qint32 supplier = invoice_.supplier;
                InitTiers(0);
                InitTiers(supplier);
                return true;
            }
            if (text.isEmpty())
                mes = QStringLiteral("Les coordonnées bancaires sont obligatoires !");
            else if (kind == QLatin1String("PROP_CLE") && CalcRibKey(Text1[15].text() + Text1[16].text() + Text1[17].text()) != text)
                mes = QStringLiteral("Clé RIB invalide !");
        }
        return true;
    } else if (kind == QLatin1String("PROP")) {
        return validOwner(control, mes);
    } else if (kind == QLatin1String("PIECE")) {
        // Apostrophes are dropped and the case raised, so 'l' typed with its quotes becomes L.
        // Writing the result back at the end fires pieceChanged if the text changed.
        text.remove(u'\'');
        text = text.toUpper();
        valid = text == QLatin1String("V") || text == QLatin1String("L");
        if (!valid)
            mes = QStringLiteral("La pièce doit être 'V' ou 'L' !");
    } else if (kind == QLatin1String("LIBECR")) {
        // A label ending in "*" is an abbreviation to expand. The check fails on purpose, with no
        // message, so that the focus stays on the expanded label for the user to complete.
        if (text.endsWith(u'*')) {
            ExpandLibAuto(text);
            valid = false;
        } else if (text.isEmpty()) {
            mes = QStringLiteral("Le libellé est obligatoire !");
            valid = false;
        }
    } else if (kind == QLatin1String("LIBAPPEL")) {
        if (control.isEnabled()) {
            // "*" copies the invoice's label; if that one is empty too, the check still fails.
            if (text == QLatin1String("*"))
                text = Text1[6].text().trimmed();
            valid = !text.isEmpty();
            if (!valid)
                mes = QStringLiteral("Le libellé est obligatoire !");
        }
    } else if (kind == QLatin1String("MTECRNEG")) {
        double amount = 0;
        valid = ReadSupplierInvoiceAmount(text, amount);
        // The box takes the formatted amount even when the entry is refused.
        text = FormatMt(amount, AmountFormat()).trimmed();
        if (!valid)
            mes = QStringLiteral("Le montant doit être négatif !");
    } else if (kind == QLatin1String("MTPOS")) {
        if (control.isEnabled()) {
            double share = 0;
            // The share is read against the invoice amount in box 2, which comes earlier in
            // ffacteditBoxes and so has been checked before it in validateAll.
            valid = ReadTenantShare(text, RoundMtFormat(ParseMt(Text1[2].text()), 0), share);
            text = FormatMt(share, AmountFormat()).trimmed();
            if (!valid)
                mes = QStringLiteral("Le montant doit être positif !");
        }
    } else if (kind == QLatin1String("DATE")) {
        valid = IsDateInExercice(text);
        if (!valid)
            mes = QStringLiteral("Date invalide. Saisir JJ/MM/AAAA !");
    } else if (kind == QLatin1String("TIERS")) {
        valid = validSupplier(control, mes);
        // validSupplier may have changed the box. Without this fresh read, the write-back at the
        // end would restore the text typed before the search.
        text = control.text();
    } else if (kind == QLatin1String("CODELF")) {
        valid = validCode(control);
        // Picks up the code chosen in the dialog, for the same reason as the supplier's reference.
        text = control.text();
    } else if (kind == QLatin1String("CODELFLOC")) {
        if (control.isEnabled()) {
            // Raised to upper case before matching, so "c01" is tested and written back as "C01".
            text = text.toUpper();
            valid = MatchCodeDU(text, QStringLiteral("DUCH")) || MatchCodeDU(text, QStringLiteral("DUFB"));
            if (!valid)
                mes = QStringLiteral("Le code d'imputation de la part locataire doit correspondre soit :\r"
                                     "- à une 'charge' (C01 à C12 ou CL01 à CL12)\r"
                                     "- au remboursement par le locataire d'une dépense à charge du propriétaire (RL01 à RL12)\r"
                                     "- à des travaux à charge du locataire (TL)");
        }
    }
    // setText moves the caret and resets the modified flag, so an unchanged text is not written
    // again.
    if (text != control.text())
        control.setText(text);
    if (!valid)
        control.setFocus();
    return valid;
}

// Checks the boxes in the order of ffacteditBoxes and stops at the first refusal, with its message
// and the focus on it.
bool FFact::validateAll()
{
    for (const auto& [index, kindTag] : ffacteditBoxes) {
        Q_UNUSED(kindTag);
        QLineEdit& box = Text1[index];
        // Visibility is taken relative to this window: with piece "L" the bank boxes are skipped,
        // with "V" the cheque boxes. Disabled share boxes are still visited, and ValidControl lets
        // them pass.
        if (!box.isVisibleTo(this))
            continue;
        QString mes;
        if (!ValidControl(box, mes)) {
            MsgSaisieIncorrecteEcr(mes);
            box.setFocus();
            return false;
        }
    }
    return true;
}

// Checks none of the fields itself, so validateAll must have passed. The owner, lot, supplier and
// lease come from invoice_, kept up to date by the Init functions and lotClick; the rest is read
// from the boxes.
bool FFact::FactSave()
{
    // Works on a copy, so a failed save leaves invoice_ and the panel ready for another try.
    SupplierInvoice invoice = invoice_;
    invoice.mt = RoundMtFormat(ParseMt(Text1[2].text()), 0);
    invoice.piece = Text1[1].text().trimmed().toUpper();
    invoice.code = Text1[3].text().trimmed();
    invoice.label = Text1[6].text().trimmed();
    invoice.date = QDate::fromString(Text1[8].text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    invoice.noLot = ColNoLF0->currentText().left(5);
    invoice.cheque.clear();
    invoice.transfer.clear();
    // Both lists get their seven entries, empty ones included, so that positions still match the
    // box tables when FactLoad reads them back.
    for (int i = 0; i < 7; ++i) {
        invoice.cheque << Text1[ffacteditCheque[i]].text().trimmed();
        invoice.transfer << Text1[ffacteditBank[i]].text().trimmed();
    }
    invoice.remarks = remarks_;
    invoice.share = Check1->isChecked() ? RoundMtFormat(ParseMt(Text1[5].text()), 0) : 0;
    invoice.shareLabel = Text1[7].text().trimmed();
    invoice.shareCode = Text1[24].text().trimmed();
    // An invoice without a tenant share is saved with no lease and a share of 0.
    if (!Check1->isChecked())
        invoice.lease = 0;
    qint32 num = 0;
    // A platform::Error becomes a message and a false result; other exceptions pass through to the
    // caller.
    try {
        num = SaveSupplierInvoice(invoice);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("La facture n'a pas été enregistrée : rien n'a été modifié.\r\r") + error.description(),
                             platform::ui::vbCritical, QStringLiteral("Attention"));
        return false;
    }
    if (num == 0)
        return false;
    // Keeps the number so that a further save from this panel carries it.
    invoice_.num = num;
    return true;
}

// Validates, saves, then opens a blank invoice or goes back to the list. A refusal or failed save
// stays on the panel with the entries intact.
void FFact::okClick(bool next)
{
    if (!validateAll())
        return;
    platform::ui::SetHourglass(true);
    const bool saved = FactSave();
    // Restored before saved is tested, so the failure path also gets the normal cursor back.
    platform::ui::SetHourglass(false);
    if (!saved)
        return;
    if (next)
        FactNew();
    else
        showList();
}

// Edits the cheque remarks in memory; they reach the database with the next FactSave. Leaving the
// dialog without confirming keeps the previous ones.
void FFact::editRemarks()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(29, false);
    dialog.SetCaption(QStringLiteral("Commentaires chèque"));
    // The five lines use the dialog's boxes Text1(48) to Text1(52). value(i) gives an empty line
    // if fewer are stored.
    for (int i = 0; i < 5; ++i)
        dialog.SetText(QStringLiteral("Text1(%1)").arg(48 + i), remarks_.value(i));
    dialog.ShowModal();
    if (dialog.retVal == 1) {
        remarks_.clear();
        // Same five boxes in the same order, read before the dialog is unloaded.
        for (int i = 0; i < 5; ++i)
            remarks_ << dialog.Text(QStringLiteral("Text1(%1)").arg(48 + i));
    }
    UnloadDQuestDiv();
    PictView[1]->setFocus();
}

} // namespace kvb
