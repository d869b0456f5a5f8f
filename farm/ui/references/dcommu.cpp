/*
 * Lists the COMMUNE table in a grid and opens the record dialog DCommuZ to add or change a row.
 * Grid rows carry NUM, and changing or deleting acts on the NUM of the selected row. A change goes
 * to the database first, then InitListe reloads the grid and selects its first row, so adding and
 * modifying select their record again afterwards. Searching ends in the same add and modify paths.
 */
#include "farm/ui/references/dcommu.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/records.h"
#include "farm/reference/communes.h"
#include "farm/ui/references/dcommuz.h"
#include "farm/ui/references/dfindcommu.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"

#include <QDate>

namespace kvb::farm {

DCommu::DCommu(platform::db::Database db)
    : FarmTableDialog(QStringLiteral("DCommu"), QStringLiteral("Communes"),
                      {{"N°", 500, false}, {"Libellé", 3000, false}, {"Bâti", 900, false}, {"BATI", 0, false}, {"Date", 1000, false}}),
      db_(std::move(db))
{
    auto* search = new QPushButton(QStringLiteral("Chercher"), this);
    Command1.Add(4, search);
    Buttons()->insertWidget(4, search);
    connect(search, &QPushButton::clicked, this, [this] { Chercher(); });
}

void DCommu::OnLoad()
{
    FarmTableDialog::OnLoad();
    InitListe();
}

void DCommu::InitListe()
{
    // Held off until the rows are in, so the grid does not repaint for each one.
    MSFlexGrid1->setUpdatesEnabled(false);
    ClearRows();
    platform::db::Recordset rs =
        db_.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE ORDER BY NOCOM,LIB,BATI"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        // BATI 1 reads Non and any other value Oui, matching the list order in DCommuZ; an invalid
        // DTMAJ leaves its cell empty.
        const int bati = int(RowNumber(rs, "BATI"));
        const QDate date = RowDate(rs, "DTMAJ");
        AddRow({RowText(rs, "NOCOM"), RowText(rs, "LIB"), bati == 1 ? QStringLiteral("Non") : QStringLiteral("Oui"), QString::number(bati),
                date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString()},
               qint32(RowNumber(rs, "NUM")));
    }
    rs.Close();
    MSFlexGrid1->setUpdatesEnabled(true);
    SelectFirstRow();
}

void DCommu::Ajouter()
{
    DCommuZ dialog(db_);
    dialog.Load();
    dialog.numCom = 0;
    dialog.SetCaption(QStringLiteral("Ajout"));
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.retVal == 1) {
        platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(rs);
        dialog.PutFields(rs);
        // Read while the new record is still current, and kept to select its row after the reload.
        const qint32 num = qint32(rs.Value("NUM").number());
        UpdateRec(rs, false);
        rs.Close();
        InitListe();
        SelectNum(num);
    }
    // Ok and Annuler only hide the dialog, so its boxes can still be read above; unloading is left
    // to here.
    if (dialog.IsLoaded())
        dialog.Unload();
}

void DCommu::Modifier()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    DCommuZ dialog(db_);
    dialog.Load();
    dialog.SetCaption(QStringLiteral("Modification"));
    // Set before GetFields, whose field checks pass numCom on.
    dialog.numCom = num;
    platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    // The row may have gone since the list was filled; the dialog is then unloaded without being
    // shown.
    if (rs.Eof()) {
        rs.Close();
        dialog.Unload();
        return;
    }
    dialog.GetFields(rs);
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.retVal == 1 && EditRec(rs)) {
        dialog.PutFields(rs);
        UpdateRec(rs, false);
    }
    rs.Close();
    if (dialog.IsLoaded())
        dialog.Unload();
    if (dialog.retVal == 1) {
        InitListe();
        SelectNum(num);
    }
}

void DCommu::Supprimer()
{
    const qint32 num = CurrentNum();
    if (num == 0)
        return;
    if (CommuneInLandTax(db_, num)) {
        platform::ui::MsgBox(QStringLiteral("Cette commune ne peut être supprimée car elle est utilisée dans une ou plusieurs fiches de bail !"),
                             platform::ui::vbInformation, QStringLiteral("Suppression"));
        return;
    }
    const QString lib = MSFlexGrid1->item(MSFlexGrid1->currentRow(), 1)->text();
    // vbDefaultButton2 puts the default on No, so Enter alone deletes nothing.
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer la commune '") + lib + QStringLiteral("' ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    DeleteCommune(db_, num);
    InitListe();
}

void DCommu::Chercher()
{
    // -1 leads to adding. Modifier works on the selected row, so it is called only once SelectNum
    // has found the number; 0 does nothing.
    const qint32 found = FindCommuDlg(db_, QString(), true);
    if (found == -1)
        Ajouter();
    else if (found > 0 && SelectNum(found))
        Modifier();
}

} // namespace kvb::farm
