#include "rents/ui/lease/dcharges.h"

#include "accounts/labels/expandlibauto.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/gridcelleditor.h"
#include "platform/ui/controls/columnfit.h"
#include "rents/data/chargerows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace kvb {

namespace {

constexpr int kColumns = 6;

// The rows of the grid as lines of the detail.
QList<ChargeDetailLine> gridRows(const GridCellEditor& editor)
{
    QList<ChargeDetailLine> rows;
    for (int row = 1; row <= editor.DataRows(); ++row)
        rows.append({editor.Cell(row, ChargeCode), editor.Cell(row, ChargeLabel), editor.Cell(row, ChargeAmount),
                     editor.Cell(row, ChargeFrom), editor.Cell(row, ChargeTo), 5});
    return rows;
}

} // namespace

// Text1: typed letters always in capitals, the length of each column, and its rule.
class ChargesGridEditor : public GridCellEditor {
public:
    explicit ChargesGridEditor(DCharges& dialog)
        : GridCellEditor(dialog, *dialog.MSFlexGrid1, QStringLiteral("Text1"), ChargeTo), dialog_(dialog)
    {
    }
    using GridCellEditor::AlignRow;
    using GridCellEditor::InsertRowAt;
    using GridCellEditor::OpenNewRow;
    using GridCellEditor::RemoveCurrentRow;

    // Set while a code emptied on a row of amount 0 removes the row.
    bool removedByCode = false;

protected:
    bool CheckCell(QString& text) override
    {
        switch (currentCol) {
        case ChargeAmount:
            if (!ChargeAmountCell(text))
                return false;
            SetCell(currentRow, currentCol, text);
            dialog_.maintainTot();
            return true;
        case ChargeCode:
            text = text.trimmed().toUpper();
            if (text.isEmpty() && ParseMt(Cell(currentRow, ChargeAmount)) == 0) {
                editor_->hide();
                Opened(0);
                removedByCode = true;
                RemoveCurrentRow();
                return false;
            }
            return ChargeCodeAllowed(text);
        case ChargeFrom:
        case ChargeTo:
            return ChargeDateCell(text);
        default:
            if (text.trimmed().endsWith(QLatin1Char('*'))) {
                ExpandLibAuto(text);
                return false;
            }
            text = text.trimmed();
            return true;
        }
    }
    void AddRow() override { dialog_.add(false); }
    bool StaysOnEmpty(int col) const override { return col < ChargeFrom; }
    void Opened(int col) override
    {
        if (col > 0)
            editor_->setMaxLength(ChargeColumnMaxLength(col));
    }
    void TypedChar(int& code) const override { code = QChar(code).toUpper().unicode(); }
    void RowRemovedOnClose() override
    {
        removedByCode = false;
        reopen();
    }

public:
    // Closes the current cell; a row removed by its emptied code counts as closed.
    bool closeCell()
    {
        const bool closed = EditClose();
        const bool removed = removedByCode;
        removedByCode = false;
        return closed || removed;
    }
    // As after "Supprimer": the editor on the current row, or a new row when none is left.
    void reopen()
    {
        currentRow = std::max(currentRow, DataRows() > 0 ? 1 : 0);
        if (currentRow >= 1) {
            currentCol = ChargeCode;
            EditOpen();
        } else {
            dialog_.add(false);
        }
    }

private:
    DCharges& dialog_;
};

DCharges::DCharges(QWidget* parent)
    : Window(QStringLiteral("DCharges"), parent), MSFlexGrid1(new QTableWidget(0, kColumns, this)), lTot(new QLabel(this))
{
    // The headers and widths of the grid, in twips.
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    const QStringList headers = QStringLiteral("*#Code#Libellé#Montant#Début#Fin#").split(QLatin1Char('#'), Qt::SkipEmptyParts);
    MSFlexGrid1->setHorizontalHeaderLabels(headers);
    const int widths[kColumns] = {0, 580, 3750, 870, 980, 980};
    for (int col = 0; col < kColumns; ++col)
        platform::ui::SetColumnWidthToFit(*MSFlexGrid1, col, widths[col] / 15);
    MSFlexGrid1->setColumnHidden(0, true);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    editor_ = new ChargesGridEditor(*this);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> captions[] = {{0, "Ajouter"}, {1, "Insérer"}, {4, "Supprimer"}, {2, "Ok"}, {3, "Annuler"}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        button->setAutoDefault(false);
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
    }
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Total :"), this));
    lTot->setObjectName(QStringLiteral("lTot"));
    lTot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(lTot);

    auto* codes = new QLabel(QStringLiteral("Les codes autorisés sont :\n"
                                            "- 'CL' pour 'une dépense mise par convention à charge du locataire' (case 212 de la décl. R.F.)\n"
                                            "- 'RL' pour 'un remboursement par le locataire d'une dépense acquittée par le propriétaire' \n"
                                            "- 'OM' odures ménagères\n"
                                            "- 'TFL' part locataire de taxes foncières"),
                             this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addWidget(codes);
    layout->addLayout(buttons);
    resize(7300 / 15, 4200 / 15);
}

void DCharges::OnLoad()
{
    ApplyFormLook(*this);
}

void DCharges::init(const QString& title, const QString& detail)
{
    SetCaption(title);
    editor_->Reset();
    MSFlexGrid1->setRowCount(0);
    auto& editor = static_cast<ChargesGridEditor&>(*editor_);
    for (const ChargeDetailLine& line : ChargeRows(detail)) {
        const int row = editor.DataRows() + 1;
        editor.InsertRowAt(row);
        const QString cells[] = {line.code, line.label, line.amount, line.from, line.to};
        for (int col = ChargeCode; col <= ChargeTo; ++col)
            editor.SetCell(row, col, cells[col - 1]);
        editor.AlignRow(row, ChargeAmount);
    }
    maintainTot();
}

QString DCharges::GetChAutDet() const
{
    return ChargeRowsDetail(gridRows(*editor_));
}

void DCharges::maintainTot()
{
    lTot->setText(FormatNum(ChargeRowsTotal(gridRows(*editor_)), AmountFormat()));
}

void DCharges::Command1_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
        add(index == 1);
        break;
    case 4:
        remove();
        break;
    case 2:
        if (static_cast<ChargesGridEditor&>(*editor_).closeCell()) {
            retVal = 1;
            Hide();
        }
        break;
    case 3:
        retVal = 0;
        Hide();
        break;
    default:
        break;
    }
}

void DCharges::add(bool insert)
{
    auto& editor = static_cast<ChargesGridEditor&>(*editor_);
    if (!editor.closeCell())
        return;
    const int row = insert && editor.DataRows() > 0 ? std::max(editor.currentRow, 1) : editor.DataRows() + 1;
    editor.OpenNewRow(row, ChargeAmount);
}

void DCharges::remove()
{
    auto& editor = static_cast<ChargesGridEditor&>(*editor_);
    const bool closed = editor.EditClose();
    if (editor.removedByCode) {
        // Its emptied code already removed the row.
        editor.removedByCode = false;
        editor.reopen();
        return;
    }
    if (!closed && !editor.Editor()->text().isEmpty())
        return;
    editor.Editor()->hide();
    editor.RemoveCurrentRow();
    maintainTot();
    editor.reopen();
}

bool EditChargesDetail(const QString& title, QString& detail)
{
    DCharges dialog;
    dialog.Load();
    dialog.init(title, detail);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool changed = dialog.retVal == 1 && dialog.GetChAutDet() != detail;
    if (changed)
        detail = dialog.GetChAutDet();
    if (dialog.IsLoaded())
        dialog.Unload();
    return changed;
}

} // namespace kvb
