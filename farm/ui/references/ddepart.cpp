/*
 * Shows the departments one per row and passes their edits to the database. Ajouter and Modifier
 * collect two texts through ask and save only when it returns true. Once their dialog or message
 * has closed, the three commands run init, even after a cancel, so the selection goes back to the
 * first line.
 */
#include "farm/ui/references/ddepart.h"

#include "core/dialogs/questiondialog.h"
#include "farm/reference/departments.h"
#include "platform/uiservices/dialogservice.h"

#include <QHeaderView>

namespace kvb::farm {

DDepart::DDepart(platform::db::Database db)
    : FarmTableDialog(QStringLiteral("DDepart"), QStringLiteral("Départements"), {{"Département", 3500, false}}), db_(std::move(db))
{
    MSFlexGrid1->horizontalHeader()->hide();
}

void DDepart::OnLoad()
{
    FarmTableDialog::OnLoad();
    init();
}

void DDepart::init()
{
    ClearRows();
    for (const DepartmentLine& line : DepartmentLines(db_))
        AddRow({line.text}, line.num);
    SelectFirstRow();
}

// newNodep and newLib are written only on "Ok". Modifier passes the same two strings as input and
// output, which works because SetText reads the inputs before the outputs are assigned. A num of 0
// means a new department and leaves the boxes as init set them.
bool DDepart::ask(const QString& caption, qint32 num, const QString& nodep, const QString& lib, QString& newNodep, QString& newLib)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(32, false);
    dialog.SetCaption(caption);
    dialog.numDEP = num;
    if (num != 0) {
        dialog.SetText(QStringLiteral("Text1(59)"), nodep);
        dialog.SetText(QStringLiteral("Text1(60)"), lib);
    }
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    if (confirmed) {
        newNodep = dialog.Text(QStringLiteral("Text1(59)"));
        newLib = dialog.Text(QStringLiteral("Text1(60)"));
    }
    UnloadDQuestDiv();
    return confirmed;
}

void DDepart::Ajouter()
{
    Department department;
    if (ask(QStringLiteral("Ajout"), 0, QString(), QString(), department.nodep, department.lib))
        SaveDepartment(db_, department);
    init();
}

void DDepart::Modifier()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    Department department = ReadDepartment(db_, num);
    // A num of 0 after the read is taken as no such department: nothing is asked and the list
    // stays as it is.
    if (department.num == 0)
        return;
    if (ask(QStringLiteral("Modification"), num, department.nodep, department.lib, department.nodep, department.lib))
        SaveDepartment(db_, department);
    init();
}

void DDepart::Supprimer()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    // An empty text lets the deletion go on to the confirmation; any other text is the reason
    // shown to the user.
    const QString refusal = DepartmentDeleteRefusal(db_, num);
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbInformation, QStringLiteral("Supprimer"));
    } else {
        const QString line = MSFlexGrid1->item(MSFlexGrid1->currentRow(), 0)->text();
        if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer le département '") + line + QStringLiteral("' ?"),
                                 platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2,
                                 QStringLiteral("Supprimer"))
            == platform::ui::vbYes)
            DeleteDepartment(db_, num);
    }
    init();
}

} // namespace kvb::farm
