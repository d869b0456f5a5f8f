#include "accounts/ui/tabs/indivgrideditor.h"

#include "accounts/oppositions/oppocells.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/search/findtiers.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QHBoxLayout>

namespace kvb {

IndivGridEditor::IndivGridEditor(FCpt& window, QTableWidget& grid)
    : FlexGridEditor(window, grid, QStringLiteral("Text3"), 2), buttons_(new QWidget(&window))
{
    auto* layout = new QHBoxLayout(buttons_);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, const char*> buttons[] = {{5, "Ajouter"}, {3, "Supprimer"}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), buttons_);
        button->setObjectName(QStringLiteral("Command3_%1").arg(index));
        Command3.Add(index, button);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command3_Click(index); });
    }
    layout->addStretch(1);
}

void IndivGridEditor::Command3_Click(int index)
{
    if (index == 5) {
        AddRow();
        return;
    }
    // "Supprimer" drops the editor's text unchecked.
    editor_->clear();
    editor_->hide();
    RemoveCurrentRow();
    EditOpen();
}

void IndivGridEditor::AddRow()
{
    if (!EditClose())
        return;
    OpenNewRow(DataRows() + 1, 2);
}

bool IndivGridEditor::CheckCell(QString& text)
{
    if (currentCol == 2)
        return IndivShareCell(text);
    if (!text.trimmed().isEmpty())
        return checkCoOwner(text);
    editor_->hide();
    if (currentRow > 1)
        RemoveCurrentRow();
    return false;
}

bool IndivGridEditor::checkCoOwner(QString& text)
{
    const int row = currentRow;
    // The co-owner the row already shows is not searched again.
    if (text == Cell(row, 1) && platform::Val(Cell(row, 0)) > 0)
        return true;
    const qint32 num = FindCptClasseDlg(text.trimmed(), window_.Classe, false);
    CoOwnerCandidate chosen;
    QString caption;
    if (num > 0) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), 0, {num});
        if (!rs.Eof()) {
            chosen = {num, RowText(rs, "CLASSE")};
            caption = GetCptCode(rs) + u' ' + RowText(rs, "LIB");
        }
        rs.Close();
    }
    std::vector<qint32> others;
    for (int other = 1; other <= DataRows(); ++other) {
        if (other != row)
            others.push_back(qint32(platform::Val(Cell(other, 0))));
    }
    const qint32 ownNum = qint32(platform::CLng(GetField(window_.cptRs, QStringLiteral("NUM"))));
    switch (CheckCoOwnerChoice(chosen, window_.Classe, ownNum, qint32(platform::Val(Cell(row, 0))), others)) {
    case CoOwnerChoice::Accepted:
        SetCell(row, 0, QString::number(num));
        text = caption;
        return true;
    case CoOwnerChoice::Unchanged:
        text = Cell(row, 1);
        return true;
    case CoOwnerChoice::Refused:
        break;
    }
    text.clear();
    SetCell(row, 0, QStringLiteral("0"));
    return false;
}

} // namespace kvb
