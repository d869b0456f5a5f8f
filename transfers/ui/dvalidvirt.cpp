/*
 * Runs the window where waiting transfers are listed, ticked for a series or deleted, and where
 * the validators are added and removed. doLoad fills the grid, and the grid then serves as the
 * working state: the other methods read a row's NUM, EDI number, tick and state back from its
 * cells. ticked_ counts the "X" cells and validators_ holds the signers shown in List2. After a
 * change, MaintainCommandValid and MaintainCommandListe bring the buttons back in line with that
 * state.
 */
#include "transfers/ui/dvalidvirt.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/formlook.h"
#include "core/users/accessrights.h"
#include "platform/db/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/conversions.h"
#include "transfers/archiving/validationend.h"
#include "transfers/validation/validationlist.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

// tickable compares these texts, so changing one here changes which rows can join a series. The
// texts match those of TransferStateText.
QString stateCode(const platform::Variant& etat)
{
    if (etat.isNull() || etat.isEmpty())
        return QString();
    switch (int(etat.number())) {
    case 1:
        return QStringLiteral("OK");
    case 2:
        return QStringLiteral("KO");
    case 3:
        return QStringLiteral("BA");
    case 4:
        return QStringLiteral("AT");
    case 98:
        return QStringLiteral("ERR_TECH");
    case 99:
        return QStringLiteral("ERR_FONCT");
    default:
        return QString();
    }
}

} // namespace

DValidVirt::DValidVirt() : platform::ui::Window(QStringLiteral("DValidVirt"))
{
    SetCaption(QStringLiteral("Virements DAVODI-Doz"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Valideur(s) authentifié(s)"), this);
    auto* frameGrid = new QGridLayout(frame);
    List2 = new QListWidget(frame);
    List2->setObjectName(QStringLiteral("List2"));
    frameGrid->addWidget(List2, 0, 0, 3, 1);
    // The position of a caption is the index Command1_Click receives: 0 adds a validator, 1
    // removes one.
    const char* validatorCaptions[] = {"Ajouter", "Supprimer"};
    for (int i = 0; i < 2; ++i) {
        Command1.Add(i, new QPushButton(QString::fromUtf8(validatorCaptions[i]), frame));
        frameGrid->addWidget(&Command1[i], i, 1);
        connect(&Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    lblGeode = new QLabel(frame);
    lblGeode->setVisible(false);
    frameGrid->addWidget(lblGeode, 2, 1);
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    layout->addWidget(frame);

    SSDBGrid2 = new QTableWidget(0, 15, this);
    SSDBGrid2->setObjectName(QStringLiteral("SSDBGrid2"));
    SSDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid2->setHorizontalHeaderItem(ColNoEdi, new QTableWidgetItem(QStringLiteral("N°")));
    SSDBGrid2->setHorizontalHeaderItem(ColBenef, new QTableWidgetItem(QStringLiteral("Bénéficiaire")));
    SSDBGrid2->setHorizontalHeaderItem(ColAmount, new QTableWidgetItem(QStringLiteral("Montant")));
    SSDBGrid2->setHorizontalHeaderItem(ColTick, new QTableWidgetItem(QStringLiteral("Série")));
    SSDBGrid2->setHorizontalHeaderItem(ColSemi, new QTableWidgetItem(QStringLiteral("Semi")));
    SSDBGrid2->setHorizontalHeaderItem(ColState, new QTableWidgetItem(QStringLiteral("Etat")));
    // Columns 3 to 14 are hidden except 10, 11 and 12. Column 14 stays filled although hidden,
    // because rowNum reads the transfer's NUM from it.
    for (int column = 3; column < 15; ++column) {
        if (column != ColTick && column != ColSemi && column != ColState)
            SSDBGrid2->setColumnHidden(column, true);
    }
    connect(SSDBGrid2, &QTableWidget::cellDoubleClicked, this, [this] { CocheValidation(); });
    // The validator buttons depend on there being a current row, so they are worked out again at
    // each change of cell.
    connect(SSDBGrid2, &QTableWidget::currentCellChanged, this, [this] { MaintainCommandValid(); });
    layout->addWidget(SSDBGrid2, 1);

    auto* buttons = new QHBoxLayout;
    // MaintainCommandListe rewrites the caption at index 6, so the series button has to stay
    // seventh.
    const char* listCaptions[] = {"Validation unitaire", "Doc. préparatoire", "Avis d'opéré", "Supprimer",
                                  "Imprimer la liste", "Consulter...", "Validation en série..."};
    for (int i = 0; i < 7; ++i) {
        Command2.Add(i, new QPushButton(QString::fromUtf8(listCaptions[i]), this));
        // The commands of the list come with the sending; none of them runs before.
        Command2[i].setEnabled(false);
        buttons->addWidget(&Command2[i]);
    }
    layout->addLayout(buttons);
    resize(900, 600);
}

void DValidVirt::OnLoad()
{
    ApplyFormLook(*this);
}

void DValidVirt::QueryUnload(bool& /*cancel*/, platform::ui::UnloadMode /*mode*/)
{
    // Runs at every request to close, whatever the mode, and leaves cancel as it came.
    FinValidation();
}

QString DValidVirt::doLoad(int order)
{
    order_ = order;
    const ValidationBatch batch = GetSqlSuivantOrdre(order, true);
    batchLimit_ = batch.limit;
    // VNUM names the transfer's own NUM, so that a NUM from another table in the query cannot be
    // taken for it. The replacement needs the exact text "SELECT * " with its final space; without
    // it the query would stay as it was and have no VNUM.
    const QString sql = QString(batch.sql).replace(QLatin1String("SELECT * "), QLatin1String("SELECT VIREMENTS.NUM AS VNUM, VIREMENTS.* "));
    SSDBGrid2->setRowCount(0);
    // The new rows start with a blank tick cell, so the count has to restart with them.
    ticked_ = 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql);
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        SSDBGrid2->insertRow(row);
        // The table takes ownership of each item. Tick, mark and state cells get one even when
        // blank, because tickable, setTick and the ticking methods use those items without testing
        // for null.
        const auto put = [&](int column, const QString& text) { SSDBGrid2->setItem(row, column, new QTableWidgetItem(text)); };
        put(ColNoEdi, VariantText(rs.Value(QStringLiteral("NOEDI"))));
        put(ColBenef, VariantText(rs.Value(QStringLiteral("BENEF"))));
        put(ColAmount, FormatNum(rs.Value(QStringLiteral("MT")), AmountFormat()));
        put(ColTick, QString());
        put(ColSemi, VariantText(rs.Value(QStringLiteral("SEMIVALID"))).isEmpty() ? QString() : QStringLiteral("SEMI"));
        put(ColState, stateCode(rs.Value(QStringLiteral("ETAT"))));
        put(ColNum, VariantText(rs.Value(QStringLiteral("VNUM"))));
    }
    // A current row is needed before MaintainCommandValid can enable the validator buttons.
    if (SSDBGrid2->rowCount() > 0)
        SSDBGrid2->setCurrentCell(0, ColNoEdi);
    MaintainCommandValid();
    MaintainCommandListe();
    return batch.message;
}

// Answers 0 for a row outside the grid, a cell without an item or a text that is not a number.
qint32 DValidVirt::rowNum(int row) const
{
    const QTableWidgetItem* item = SSDBGrid2->item(row, ColNum);
    return item ? item->text().toInt() : 0;
}

qint32 DValidVirt::rowNoEdi(int row) const
{
    const QTableWidgetItem* item = SSDBGrid2->item(row, ColNoEdi);
    return item ? item->text().toInt() : 0;
}

qint32 DValidVirt::currentNoEcr() const
{
    const int row = SSDBGrid2->currentRow();
    if (row < 0)
        return 0;
    // The grid does not hold NOECR, so it is read from the transfer's row; 0 stands for no current
    // row or a transfer no longer there.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NOECR FROM VIREMENTS WHERE NUM=?"), 0, {rowNum(row)});
    return rs.Eof() ? 0 : qint32(rs.Value(QStringLiteral("NOECR")).number());
}

// Fills List2 in the order of validators_, since Command1_Click and List2_DblClick use the
// selected row as an index into the validators.
void DValidVirt::rebuildValidators()
{
    List2->clear();
    List2->addItems(validators_.Items());
    const bool dated = !validators_.CdcDate().isEmpty();
    lblGeode->setText(dated ? QStringLiteral("Date CDC/GEODE : ") + validators_.CdcDate() : QString());
    lblGeode->setVisible(dated);
    MaintainCommandValid();
}

void DValidVirt::MaintainCommandValid()
{
    // With a current row and EDI right 3, no validator leaves only "Ajouter" enabled, one enables
    // both buttons and two leave only "Supprimer".
    const bool may = SSDBGrid2->currentRow() >= 0 && HasEdiRight(3);
    Command1[0].setEnabled(may && validators_.Count() < 2);
    Command1[1].setEnabled(may && validators_.Count() >= 1);
}

void DValidVirt::Command1_Click(int index)
{
    if (index == 0) {
        validators_.AskToAdd();
        rebuildValidators();
        return;
    }
    const int selected = List2->currentRow();
    if (selected < 0) {
        platform::ui::MsgBox(QStringLiteral("Sélectionnez d'abord le valideur à supprimer !"), platform::ui::vbOKOnly, QStringLiteral("Supprimer"));
        return;
    }
    // The comparison has to come before Remove, as the record is looked up by its position in the
    // list.
    const bool signer = validators_.Records()[std::size_t(selected)].identity == validators_.SignatureIdentity();
    validators_.Remove(selected, true, currentNoEcr());
    if (signer) {
        // Once the signer is removed, the "SEMI" text goes from every listed row with the current
        // row's EDI number, not just from the current one.
        for (int row = 0; row < SSDBGrid2->rowCount(); ++row) {
            if (rowNoEdi(row) == rowNoEdi(SSDBGrid2->currentRow()))
                SSDBGrid2->item(row, ColSemi)->setText(QString());
        }
    }
    if (validators_.Count() == 0)
        openDays_.Reset();
    rebuildValidators();
}

void DValidVirt::List2_DblClick()
{
    const int selected = List2->currentRow();
    if (selected >= 0)
        platform::ui::MsgBox(validators_.Details(selected), platform::ui::vbOKOnly, QStringLiteral("Informations d'habilitation :"));
}

bool DValidVirt::tickable(int row) const
{
    // A blank state or "ERR_TECH" can be ticked; "OK", "KO", "BA", "AT" and "ERR_FONCT" cannot.
    const QString state = SSDBGrid2->item(row, ColState)->text();
    return state.isEmpty() || state == QLatin1String("ERR_TECH");
}

// Call it only when the tick really changes: ticked_ moves by one each time, so ticking a ticked
// row would count it twice. MarkPrevalid is given the EDI number, not NUM.
void DValidVirt::setTick(int row, bool on)
{
    SSDBGrid2->item(row, ColTick)->setText(on ? QStringLiteral("X") : QString());
    ticked_ += on ? 1 : -1;
    MarkPrevalid(rowNoEdi(row), on);
}

void DValidVirt::CocheDeCoche()
{
    const int row = SSDBGrid2->currentRow();
    if (row >= 0 && HasEdiRight(3) && tickable(row)) {
        // A blank cell means the row is not ticked, so the test gives the new state directly.
        setTick(row, SSDBGrid2->item(row, ColTick)->text().isEmpty());
        if (ticked_ == 0)
            openDays_.Reset();
    }
    MaintainCommandListe();
}

void DValidVirt::CocheValidation()
{
    const int row = SSDBGrid2->currentRow();
    if (row < 0 || !tickable(row))
        return;
    // The new state is worked out before CocheDeCoche changes the cell; read afterwards it would
    // be the opposite.
    const bool on = SSDBGrid2->item(row, ColTick)->text().isEmpty();
    CocheDeCoche();
    const qint32 linked = LinkedTransferForTick(rowNum(row));
    // The linked transfer is looked for only in the row below, then in the row above. A linked
    // transfer listed further away keeps its tick as it is.
    for (const int neighbour : {row + 1, row - 1}) {
        if (linked != 0 && neighbour >= 0 && neighbour < SSDBGrid2->rowCount() && rowNum(neighbour) == linked) {
            // Equal values mean the neighbour is still in the old state. When ticking, a blank
            // neighbour gives true == true and is ticked; one already holding "X" is left alone,
            // which keeps ticked_ right.
            if (SSDBGrid2->item(neighbour, ColTick)->text().isEmpty() == on)
                setTick(neighbour, on);
            break;
        }
    }
    MaintainCommandListe();
    // The warning comes after the tick, which stays; unticking never shows it.
    if (on && ticked_ >= SeriesMaximum)
        platform::ui::MsgBox(SeriesLimitWarning(), platform::ui::vbExclamation, QStringLiteral("Validation en série"));
}

void DValidVirt::MaintainCommandListe()
{
    Command2[6].setText(SeriesButtonCaption(ticked_));
}

void DValidVirt::SupprimeVRT()
{
    int row = SSDBGrid2->currentRow();
    if (row < 0)
        return;
    // The kvb:: prefix is needed: inside the class the bare name would find this member, not the
    // function that deletes by NUM.
    const qint32 linked = kvb::SupprimeVRT(rowNum(row), notices_);
    doLoad(order_);
    // The reload moves the current cell to the top, so the old position is restored. Deleting row
    // 4 of five rows leaves four, and min(4, 3) selects row 3.
    if (SSDBGrid2->rowCount() > 0)
        SSDBGrid2->setCurrentCell(std::min(row, SSDBGrid2->rowCount() - 1), ColNoEdi);
    if (linked <= 0)
        return;
    // Row positions changed with the reload, so the linked transfer is found again by its NUM,
    // made current and sent through the same deletion.
    for (row = 0; row < SSDBGrid2->rowCount(); ++row) {
        if (rowNum(row) == linked) {
            SSDBGrid2->setCurrentCell(row, ColNoEdi);
            SupprimeVRT();
            return;
        }
    }
}

} // namespace kvb
