/*
 * Edits a lot's charges in place: the three buttons open or remove rows, and the cell hooks
 * normalise what is typed. A row operation first closes the open editor through EditClose, so
 * pending text is settled before rows move.
 */
#include "rents/ui/lot/lotchargesgrid.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QHBoxLayout>
#include <QtMath>
#include <algorithm>

namespace kvb {

namespace {

constexpr int lotchargesAmountColumn = 2;

} // namespace

LotChargesGrid::LotChargesGrid(QWidget& owner, QTableWidget& grid, std::function<void()> modified)
    : GridCellEditor(owner, grid, QStringLiteral("Text2"), 4), buttons_(new QWidget(&owner)), modified_(std::move(modified))
{
    auto* layout = new QHBoxLayout(buttons_);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* const captions[] = {"Ajouter", "Insérer", "Supprimer"};
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(captions[index]), buttons_);
        button->setObjectName(QStringLiteral("Command2_%1").arg(index));
        Command2.Add(index, button);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    layout->addStretch(1);
}

void LotChargesGrid::Command2_Click(int index)
{
    if (index == 2)
        remove();
    else
        add(index == 1);
}

void LotChargesGrid::add(bool insert)
{
    if (!EditClose())
        return;
    // With 3 data rows and row 2 current, inserting opens row 2 and adding opens row 4; an empty
    // grid opens row 1 either way.
    OpenNewRow(insert && DataRows() > 0 ? std::max(currentRow, 1) : DataRows() + 1, lotchargesAmountColumn);
}

void LotChargesGrid::remove()
{
    // Text that EditClose refuses blocks the removal; an empty editor does not.
    if (!EditClose() && !editor_->text().isEmpty())
        return;
    editor_->hide();
    RemoveCurrentRow();
    EditOpen();
}

bool LotChargesGrid::CheckCell(QString& text)
{
    if (currentCol != lotchargesAmountColumn) {
        text = text.trimmed();
        return true;
    }
    const double amount = RoundMtFormat(ParseMt(text), 0);
    // An amount below 0.01 either way blanks the cell instead of showing a zero.
    text = qAbs(amount) < 0.01 ? QString() : FormatNum(amount, AmountFormat());
    return true;
}

void LotChargesGrid::Opened(int col)
{
    // Column 0 leaves the previous length limit as it was.
    if (col > 0)
        editor_->setMaxLength(col == lotchargesAmountColumn ? 15 : 50);
}

} // namespace kvb
