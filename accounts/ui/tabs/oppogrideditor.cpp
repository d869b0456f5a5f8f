#include "accounts/ui/tabs/oppogrideditor.h"

#include "accounts/oppositions/oppocells.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/search/findtiers.h"
#include "core/records/year/maindb.h"
#include "core/ui/forms/menus/statushelp.h"
#include "platform/db/recordset/recordset.h"

#include <QHBoxLayout>
#include <algorithm>

namespace kvb {

OppoGridEditor::OppoGridEditor(FCpt& window, QTableWidget& grid)
    : FlexGridEditor(window, grid, QStringLiteral("Text2"), 5), buttons_(new QWidget(&window))
{
    auto* layout = new QHBoxLayout(buttons_);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* const captions[] = {"Ajouter", "Insérer", "Supprimer"};
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(captions[index]), buttons_);
        button->setObjectName(QStringLiteral("Command3_%1").arg(index));
        Command3.Add(index, button);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
    }
    layout->addStretch(1);
}

void OppoGridEditor::Command3_Click(int index)
{
    if (index == 2)
        remove();
    else
        add(index == 1);
}

void OppoGridEditor::add(bool insert)
{
    if (!EditClose())
        return;
    OpenNewRow(insert && DataRows() > 0 ? std::max(currentRow, 1) : DataRows() + 1, 2);
}

void OppoGridEditor::remove()
{
    const bool closed = EditClose();
    if (!closed && editor_->isHidden()) {
        // Its emptied motive already removed the row.
        EditOpen();
        return;
    }
    if (!closed && !editor_->text().isEmpty())
        return;
    editor_->hide();
    RemoveCurrentRow();
    EditOpen();
}

bool OppoGridEditor::CheckCell(QString& text)
{
    switch (currentCol) {
    case 1:
        if (!text.trimmed().isEmpty())
            return true;
        editor_->hide();
        Opened(0);
        RemoveCurrentRow();
        return false;
    case 2:
        return OppoAmountCell(text, window_.RentWindow());
    case 4: {
        if (text.isEmpty())
            return true;
        QString typed = text;
        const qint32 num = FindTiersDas2(typed);
        platform::db::Recordset tiers = MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TIERS WHERE NUM=?"), 0, {num});
        const bool found = !tiers.Eof();
        text = found ? RowText(tiers, "REF") : QString();
        tiers.Close();
        return found;
    }
    default:
        return OppoDateCell(text);
    }
}

void OppoGridEditor::Opened(int col)
{
    if (!window_.RentWindow())
        SetStatusHelp(col == 4 ? QStringLiteral("<*> annuaire 'Tiers'") : QString());
}

} // namespace kvb
