// La fenêtre « Codes postaux » : la recherche des codes postaux et des communes.
// The postcode dialog "Codes postaux": looks up French postcodes and communes in table INSEE of
// the postcode database, for the address boxes that complete a postcode from a commune or a
// commune from a postcode (through PickCodePostal and PickCpCommune).
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/uiservices/gridmodel.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/variant.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class DCP : public platform::ui::Window {
    Q_OBJECT
public:
    DCP();

    // Searches table INSEE: mode "CP" by postcode prefix, any other mode by the beginning of the
    // commune name (blanks also found as "-"). One row is taken at once; several are shown for the
    // user to choose. True with the row's CP and COMMUNE; without a row or a choice, False (and
    // with no row at all, both emptied).
    bool myFind(const QString& mode, const QString& text, QString& postcode, QString& locality);

    // The dialog's rows (CP, COMMUNE) from "SELECT * FROM INSEE WHERE " + condition + order, the
    // first one current. A caller may fill them itself before showing the dialog.
    void OpenData1(const QString& condition, const QList<platform::Variant>& parameters, const QString& order);
    // The current row's CP and COMMUNE; "" without a current row.
    QString CurrentCp() const;
    QString CurrentCommune() const;

    // Maintenance of table INSEE: the dialog enlarged with "Ajouter", "Modifier", "Supprimer" and
    // "Quitter", every postcode listed, shown modally until "Quitter" or its close box.
    void AjoutModif();
    // The maintenance commands, by their button's index (0 to 3).
    void Command2_Click(int index);

    // 1 when a commune was chosen, 0 otherwise.
    int retVal = 0;

    // Controls, under their own names.
    QLabel* Label1;      // "Localité"
    QLineEdit* Text1;    // the search box
    QPushButton* Command1; // "Chercher"
    QLabel* Label2;      // the grid's caption
    platform::ui::GridModel Data1;
    platform::ui::GridView* DBGrid1;
    platform::ui::ControlArray<QPushButton> Command2; // "Ajouter", "Modifier", "Supprimer", "Quitter"

    // "Chercher": searches what the box holds (digits: postcodes, else commune names).
    void Search();
    // The choice of the current row (double click, or Enter in the grid).
    void Choose();

protected:
    void OnLoad() override;
    void Unloaded() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The current row's four fields written from the question dialog's boxes, as a new row when
    // adding; True once written.
    bool editRow(bool adding);
    void deleteRow();
    // The table's row the current grid row shows, opened for a change.
    platform::db::Recordset openCurrent(platform::db::Database db) const;
    // The search the maintenance list was made with, run again after a change.
    void refresh();

    bool maintenance_ = false;
    QString condition_;
    QList<platform::Variant> parameters_;
    QString order_;
};

// The postcode maintenance of the general parameters window: nothing without the postcode
// database. Answers 0.
int ShowDCP();

} // namespace kvb
