/*
 * Fills the grid for the department picked in Combo1 and sends additions, changes and deletions to
 * the database. The combo keeps each department's number as item data, which department() reads
 * back for refills and new commodities. Ajouter and Modifier go through ask, which edits a
 * Commodity in memory; nothing is stored until it returns true. After a save or a deletion the
 * grid is rebuilt from the database.
 */
#include "farm/ui/references/ddenrees.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "farm/reference/commodities.h"
#include "farm/reference/departments.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb::farm {

DDenrees::DDenrees(platform::db::Database db)
    : FarmTableDialog(QStringLiteral("DDenrees"), QStringLiteral("Denrées"),
                      {{"Libellé", 1600, false}, {"Cours année", 1300, true}, {"Cours année - 1", 1300, true}}),
      Combo1(new QComboBox(this)),
      db_(std::move(db))
{
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Top()->insertWidget(0, Combo1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { InitListe(department()); });
}

void DDenrees::OnLoad()
{
    FarmTableDialog::OnLoad();
    // The first item added to an empty combo becomes current and would emit currentIndexChanged,
    // filling the grid in mid-load. With signals blocked, the call below fills it once.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const DepartmentLine& line : DepartmentLines(db_))
        Combo1->addItem(line.text, line.num);
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        InitListe(department());
    }
}

qint32 DDenrees::department() const { return Combo1->currentIndex() < 0 ? 0 : Combo1->currentData().toInt(); }

void DDenrees::InitListe(qint32 numDep)
{
    MSFlexGrid1->setUpdatesEnabled(false);
    ClearRows();
    for (const Commodity& commodity : DepartmentCommodities(db_, numDep))
        AddRow({commodity.lib, FormatNum(commodity.cours, PriceFormat), FormatNum(commodity.coursAnt, PriceFormat)}, commodity.num);
    MSFlexGrid1->setUpdatesEnabled(true);
    SelectFirstRow();
}

// With filled false the boxes keep what init gave them. The answers are copied out before the
// dialog is unloaded. Prices travel as text, written with PriceFormat and read back by ParseMt.
bool DDenrees::ask(const QString& caption, Commodity& commodity, bool filled)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(31, false);
    dialog.SetCaption(caption);
    if (filled) {
        dialog.SetText(QStringLiteral("Text1(56)"), commodity.lib);
        dialog.SetText(QStringLiteral("Text1(57)"), FormatNum(commodity.cours, PriceFormat));
        dialog.SetText(QStringLiteral("Text1(58)"), FormatNum(commodity.coursAnt, PriceFormat));
    }
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    if (confirmed) {
        commodity.lib = dialog.Text(QStringLiteral("Text1(56)"));
        commodity.cours = ParseMt(dialog.Text(QStringLiteral("Text1(57)")));
        commodity.coursAnt = ParseMt(dialog.Text(QStringLiteral("Text1(58)")));
    }
    UnloadDQuestDiv();
    return confirmed;
}

void DDenrees::Ajouter()
{
    const qint32 numDep = department();
    if (numDep == 0)
        return;
    Commodity commodity;
    commodity.numDep = numDep;
    if (!ask(QStringLiteral("Ajout"), commodity, false))
        return;
    const qint32 num = SaveCommodity(db_, commodity);
    // InitListe selects the first row, so SelectNum has to follow it to land on the saved
    // commodity.
    InitListe(numDep);
    SelectNum(num);
}

void DDenrees::Modifier()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    // The commodity is read again from the database, not from the grid's formatted text, and
    // edited as a copy. If its number is no longer listed, nothing happens.
    for (Commodity commodity : DepartmentCommodities(db_, department())) {
        if (commodity.num != num)
            continue;
        if (ask(QStringLiteral("Modification"), commodity, true)) {
            SaveCommodity(db_, commodity);
            InitListe(department());
            SelectNum(num);
        }
        return;
    }
}

void DDenrees::Supprimer()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    if (CommodityInLease(db_, num)) {
        platform::ui::MsgBox(QStringLiteral("Cette denrée ne peut être supprimée tant qu'elle est référencée dans un bail !"),
                             platform::ui::vbInformation, QStringLiteral("Supprimer"));
        return;
    }
    const QString lib = MSFlexGrid1->item(MSFlexGrid1->currentRow(), 0)->text();
    // vbDefaultButton2 makes "No" the default, so a bare Enter deletes nothing.
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer la denrée '") + lib + QStringLiteral("' du département '")
                                 + Combo1->currentText() + QStringLiteral("' ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    DeleteCommodity(db_, num);
    InitListe(department());
}

} // namespace kvb::farm
