/*
 * Runs the grid, keyboard and answer side of a search window, while a subclass supplies the search
 * itself through Chercher. SetColumns lays out an empty grid, then AddRow appends records and
 * keeps each one's key inside the row's first cell, where ResultNum reads it back. A chosen row
 * and Esc both end in Answer, which stores text in res and hides the window without unloading it,
 * so the caller can still read res afterwards. SetColumns must come before AddRow, because cells
 * are placed and centred from the column list.
 */
#include "rents/ui/common/rentfinddialog.h"

#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kvb {

// Combo1 is created even without criteria, then hidden and left out of the layout, so code that
// reaches for it always finds a widget.
RentFindDialog::RentFindDialog(const QString& name, const QString& caption, const QString& newCaption, bool withCriteria)
    : Window(name),
      Combo1(new QComboBox(this)),
      Text1(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("Chercher"), this)),
      Command2(new QPushButton(newCaption, this)),
      SSDBGrid1(new QTableWidget(this)),
      GridCaption(new QLabel(this))
{
    SetCaption(caption);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    Combo1->setVisible(withCriteria);

    auto* top = new QHBoxLayout;
    if (withCriteria) {
        top->addWidget(new QLabel(QStringLiteral("Critère"), this));
        top->addWidget(Combo1);
    }
    top->addWidget(Text1, 1);
    top->addWidget(Command1);
    top->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GridCaption);
    layout->addWidget(SSDBGrid1, 1);

    // The filter sees keys before the box and the grid do, so Enter, Esc and Tab can be taken
    // ahead of Qt's own handling.
    Text1->installEventFilter(this);
    SSDBGrid1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Chercher(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { ChooseRow(row); });
    // Twips are 1/1440 inch: at 96 dpi, 15 make a pixel, so 9000 gives a width of 600 pixels.
    resize(platform::ui::TwipsToPixelsX(9000), platform::ui::TwipsToPixelsY(5000));
}

void RentFindDialog::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
}

void RentFindDialog::Unloaded()
{
    // Undoes the HookWheel of OnLoad; the two calls must stay paired.
    UnhookWheel(*this);
}

void RentFindDialog::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Only the close box of a visible window is turned into a hide; other unloads go through. res
    // is not touched here, so it keeps its earlier value unless OnCloseBox changes it.
    if (mode == platform::ui::UnloadMode::ControlMenu && isVisible()) {
        cancel = true;
        OnCloseBox();
        Hide();
    }
}

void RentFindDialog::SetColumns(const std::vector<Column>& columns)
{
    columns_ = columns;
    SSDBGrid1->setRowCount(0);
    SSDBGrid1->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const Column& column : columns)
        headers.append(QString::fromUtf8(column.caption));
    SSDBGrid1->setHorizontalHeaderLabels(headers);
    int shown = 0;
    for (int col = 0; col < int(columns.size()); ++col) {
        SSDBGrid1->setColumnHidden(col, columns[std::size_t(col)].widthTwips == 0);
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, platform::ui::TwipsToPixelsX(columns[std::size_t(col)].widthTwips));
        shown += SSDBGrid1->columnWidth(col);
    }
    // The dialog wide enough for every column shown, the grid's scroll bar and frame included.
    const QMargins margins = layout()->contentsMargins();
    // With columns totalling 500 pixels, a 17-pixel scroll bar, a 1-pixel frame and margins of 11,
    // needed is 500 + 17 + 2 + 22 = 541. A 600-pixel dialog then keeps its size, as the width is
    // only ever raised.
    const int needed = shown + SSDBGrid1->verticalScrollBar()->sizeHint().width() + 2 * SSDBGrid1->frameWidth() + margins.left()
                       + margins.right();
    if (width() < needed)
        resize(needed, height());
}

int RentFindDialog::AddRow(const QStringList& cells, qint32 num)
{
    const int row = SSDBGrid1->rowCount();
    SSDBGrid1->insertRow(row);
    // Cells beyond the last column are dropped, and missing ones leave their columns without an
    // item.
    for (int col = 0; col < cells.size() && col < SSDBGrid1->columnCount(); ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        const bool centred = col < int(columns_.size()) && columns_[std::size_t(col)].centred;
        item->setTextAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        SSDBGrid1->setItem(row, col, item);
    }
    // An empty cells list creates no item, so a blank one is added to carry the key.
    if (SSDBGrid1->item(row, 0) == nullptr)
        SSDBGrid1->setItem(row, 0, new QTableWidgetItem);
    SSDBGrid1->item(row, 0)->setData(Qt::UserRole, num);
    return row;
}

void RentFindDialog::SelectFirstRow()
{
    if (ResultCount() > 0) {
        SSDBGrid1->setCurrentCell(0, 0);
        SSDBGrid1->selectRow(0);
    }
}

qint32 RentFindDialog::ResultNum(int row) const
{
    // A row without a first cell gives 0, the same number as the default escape answer.
    const QTableWidgetItem* item = SSDBGrid1->item(row, 0);
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

void RentFindDialog::ChooseRow(int row)
{
    // The range check also absorbs the -1 that currentRow gives when the grid has no current cell.
    if (row >= 0 && row < ResultCount())
        Answer(QString::number(ResultNum(row)));
}

void RentFindDialog::Answer(const QString& value)
{
    res = value;
    Hide();
}

void RentFindDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Answer(EscAnswer());
        return;
    }
    Window::keyPressEvent(event);
}

bool RentFindDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == SSDBGrid1) {
        if (enter && ResultCount() > 0) {
            ChooseRow(SSDBGrid1->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Answer(EscAnswer());
            return true;
        }
        return Window::eventFilter(watched, event);
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (enter || key->key() == Qt::Key_Tab) {
            if (enter && box == Text1)
                Chercher();
            // Tab is swallowed in Text1, so focus stays there, but passes on from any other
            // filtered line edit; Enter is swallowed in both.
            return enter || box == Text1;
        }
        const QString typed = key->text();
        // Only a single letter below 256 is offered for conversion. If 'a' (97) comes back as 65,
        // 'A' is inserted in place of any selection and the key stops here; an unchanged letter
        // goes on to the box as usual.
        if (typed.size() == 1 && typed.at(0).unicode() < 256 && typed.at(0).isLetter()) {
            int ascii = typed.at(0).unicode();
            UCaseKeyIfPref(ascii);
            if (ascii != typed.at(0).unicode()) {
                box->insert(QString(QChar(ascii)));
                return true;
            }
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
