// La fenêtre « Indices de révision » : les indices trimestriels des loyers.
// The rent indices' dialog DIndice, "Indices de révision": every quarter of the store, newest
// first, and an editor of the selected quarter (its four values and whether they are provisional);
// "Nouvel indice" adds the quarter after the newest; changes are saved when another row is chosen,
// a quarter added or the dialog closed, once the closing checks let it go.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/db/files/database.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kvb {

class NavKeyWiring;

class DIndice : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    explicit DIndice(platform::db::Database indices);

    QTableWidget* MSFlexGrid2;
    platform::ui::ControlArray<QLineEdit> Text1;      // 0 quarter, 1 I.C.C., 2 I.R.L., 3 I.L.C., 4 I.L.A.T.
    platform::ui::ControlArray<QRadioButton> Option1; // 0 "Valeurs définitives", 1 "Valeurs provisoires"
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Nouvel indice"

    // Fills the grid, newest quarter first, and loads the first row.
    void init();
    // Loads the current row into the editor.
    void MaintainFrame();
    // Writes grid row row to the store.
    void SaveIndice(int row);
    // Adds the quarter after the newest.
    void Nouvel();
    bool ValidControl(QString& prompt, QWidget& control) override;


protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void option(int index);
    void selectRow(int row);
    bool closingChecks();

    platform::db::Database indices_;
    NavKeyWiring* wiring_;
    bool modified_ = false;
    bool settingOptions_ = false;
    bool selecting_ = false;
    int editedRow_ = -1;
};

} // namespace kvb
