/*
 * Builds a single-selection grid with a column of four buttons beside it, and leaves what the
 * first three do to the subclass. A row's key travels as Qt::UserRole data on its cell in column
 * 0: AddRow writes it there, CurrentNum and SelectNum read it back, so the key does not depend on
 * the text shown. ClearRows, AddRow and SelectFirstRow are the steps for refilling the grid, in
 * that order.
 */
#include "farm/ui/references/farmtabledialog.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>

namespace kvb::farm {

FarmTableDialog::FarmTableDialog(const QString& name, const QString& caption, const std::vector<Column>& columns)
    : Window(name), MSFlexGrid1(new QTableWidget(this)), columns_(columns), buttons_(new QVBoxLayout), top_(new QVBoxLayout)
{
    SetCaption(caption);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setColumnCount(int(columns.size()));
    QStringList headers;
    // Running total in twips: columns of 1000 and 3000 make 4600, and the resize at the end adds
    // 1800 more, so the window opens 6400 twips wide.
    int width = 600;
    for (const Column& column : columns) {
        headers.append(QString::fromUtf8(column.caption));
        width += column.widthTwips;
    }
    MSFlexGrid1->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < int(columns.size()); ++col) {
        // At least the caption's width, whatever the font.
        const int pixels = platform::ui::TwipsToPixelsX(columns[std::size_t(col)].widthTwips);
        platform::ui::SetColumnWidthToFit(*MSFlexGrid1, col, std::max(pixels, MSFlexGrid1->horizontalHeader()->sectionSizeHint(col)));
        // Needed for a width of 0, because the caption's minimum just applied would otherwise
        // leave the column visible. A hidden column keeps its index, so cells and columns_ stay
        // aligned.
        MSFlexGrid1->setColumnHidden(col, columns[std::size_t(col)].widthTwips == 0);
    }
    const char* captions[] = {"Ajouter", "Modifier", "Supprimer", "Fermer"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command1.Add(i, button);
        buttons_->addWidget(button);
    }
    buttons_->addStretch(1);
    // The lambdas reach the virtual methods at click time, when the subclass is fully built; they
    // are still pure virtual while this constructor runs.
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Ajouter(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { Modifier(); });
    connect(&Command1[2], &QPushButton::clicked, this, [this] { Supprimer(); });
    connect(&Command1[3], &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Modifier(); });

    auto* left = top_;
    left->addWidget(MSFlexGrid1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons_);
    resize(platform::ui::TwipsToPixelsX(width + 1800), platform::ui::TwipsToPixelsY(4500));
}

void FarmTableDialog::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, MSFlexGrid1);
}

// Undoes the HookWheel of OnLoad, so the two calls must stay paired.
void FarmTableDialog::Unloaded() { UnhookWheel(*this); }

qint32 FarmTableDialog::CurrentNum() const
{
    const int row = MSFlexGrid1->currentRow();
    // With no current row, or no item in column 0, the answer is 0; a record whose key is 0 could
    // not be told from that.
    const QTableWidgetItem* item = row >= 0 ? MSFlexGrid1->item(row, 0) : nullptr;
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

bool FarmTableDialog::SelectNum(qint32 num)
{
    for (int row = 0; row < MSFlexGrid1->rowCount(); ++row) {
        // Relies on an item in column 0 of each row, as AddRow leaves it. With duplicate keys the
        // topmost row wins.
        if (MSFlexGrid1->item(row, 0)->data(Qt::UserRole).toInt() == num) {
            MSFlexGrid1->setCurrentCell(row, 0);
            MSFlexGrid1->selectRow(row);
            return true;
        }
    }
    return false;
}

void FarmTableDialog::ClearRows() { MSFlexGrid1->setRowCount(0); }

void FarmTableDialog::AddRow(const QStringList& cells, qint32 num)
{
    const int row = MSFlexGrid1->rowCount();
    MSFlexGrid1->insertRow(row);
    for (int col = 0; col < MSFlexGrid1->columnCount(); ++col) {
        // A list shorter than the columns leaves the remaining cells empty, and surplus texts are
        // ignored.
        auto* item = new QTableWidgetItem(col < cells.size() ? cells[col] : QString());
        const bool right = columns_[std::size_t(col)].rightAligned;
        item->setTextAlignment(right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        MSFlexGrid1->setItem(row, col, item);
    }
    // Comes after the loop because the item must exist first, and needs at least one column.
    MSFlexGrid1->item(row, 0)->setData(Qt::UserRole, num);
}

// An empty grid is left without a current row, so CurrentNum then gives 0.
void FarmTableDialog::SelectFirstRow()
{
    if (MSFlexGrid1->rowCount() > 0) {
        MSFlexGrid1->setCurrentCell(0, 0);
        MSFlexGrid1->selectRow(0);
    }
}

} // namespace kvb::farm
