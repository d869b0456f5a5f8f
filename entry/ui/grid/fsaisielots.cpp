// The lot cells of the entry window: on the lines of rent and farm owners, the list of the
// owner's lots or farm leases and the management code stand between the piece and the label;
// on other lines the label takes their place.
#include "entry/ui/grid/fsaisie.h"

#include <QAbstractItemView>
#include <QGridLayout>

namespace kvb {

namespace {

// The label's header: "Libellé" behind two no-break spaces, three behind the lot headers.
QString fsaisielotsLabelHeader(bool lots)
{
    return QString(lots ? 3 : 2, QChar(0xA0)) + QStringLiteral("Libellé");
}

} // namespace

QComboBox* FSaisie::newLotCombo(size_t line)
{
    auto* combo = new QComboBox(gridWidget_);
    combo->setEditable(true);
    combo->lineEdit()->setReadOnly(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedHeight(20);
    combo->view()->setMinimumWidth(420);
    combo->installEventFilter(this);
    // The row chosen in the list gives the cell its number.
    connect(combo, &QComboBox::activated, this, [this, line](int row) {
        if (syncing_ || row < 0)
            return;
        model_.ChooseLot(line, size_t(row));
        Sync();
    });
    return combo;
}

void FSaisie::placeLotCells(size_t line, bool shown)
{
    Row& row = rows_[line];
    if (row.lotsShown == shown)
        return;
    row.lotsShown = shown;
    QLineEdit* code = row.cells.at(EntryCell::Code);
    QLineEdit* label = row.cells.at(EntryCell::Label);
    int r = 0;
    int lotColumn = 0;
    int span = 0;
    int unused = 0;
    gridLayout_->getItemPosition(gridLayout_->indexOf(row.lot), &r, &lotColumn, &span, &unused);
    row.lot->setVisible(shown);
    code->setVisible(shown);
    gridLayout_->removeWidget(label);
    if (shown)
        gridLayout_->addWidget(label, r, lotColumn + 2);
    else
        gridLayout_->addWidget(label, r, lotColumn, 1, 3);
}

void FSaisie::syncLotCells(size_t line)
{
    Row& row = rows_[line];
    const bool shown = model_.LotCellsShown(line);
    placeLotCells(line, shown);
    if (!shown)
        return;
    // The list follows the line's account; the text is the model's.
    const std::vector<OwnerLotRow>& lots = model_.LotRows(line);
    bool same = row.lot->count() == int(lots.size());
    for (int k = 0; same && k < row.lot->count(); ++k)
        same = row.lot->itemData(k).toInt() == lots[size_t(k)].num;
    if (!same) {
        row.lot->clear();
        for (const OwnerLotRow& lot : lots)
            row.lot->addItem(lot.number + QStringLiteral("   ") + lot.description, lot.num);
    }
    row.lot->setEnabled(!lots.empty());
    row.lot->lineEdit()->setText(model_.Text(line, EntryCell::LotCombo));
}

void FSaisie::syncLotHeaders()
{
    const bool lots = model_.LotCellsShown(model_.CurrentLine());
    const size_t count = headers_.size();
    QLabel* lot = headers_[count - 3];
    QLabel* code = headers_[count - 2];
    QLabel* label = headers_[count - 1];
    lot->setVisible(lots);
    code->setVisible(lots);
    label->setText(fsaisielotsLabelHeader(lots));
    const int column = int(count) - 3;
    header_->removeWidget(label);
    if (lots)
        header_->addWidget(label, 0, column + 2);
    else
        header_->addWidget(label, 0, column, 1, 3);
}

} // namespace kvb
