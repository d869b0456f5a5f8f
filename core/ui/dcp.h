// The postcode dialog "Codes postaux": looks up French postcodes and communes in table INSEE of
// the postcode database, for the address boxes that complete a postcode from a commune or a
// commune from a postcode (through PickCodePostal and PickCpCommune).
#pragma once

#include "platform/uiservices/gridmodel.h"
#include "platform/ui/window.h"
#include "platform/vb/variant.h"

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

    // 1 when a commune was chosen, 0 otherwise.
    int retVal = 0;

    // Controls, under their own names.
    QLabel* Label1;      // "Localité"
    QLineEdit* Text1;    // the search box
    QPushButton* Command1; // "Chercher"
    QLabel* Label2;      // the grid's caption
    platform::ui::GridModel Data1;
    platform::ui::GridView* DBGrid1;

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
};

} // namespace kvb
