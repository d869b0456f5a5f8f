// La fenêtre « Ajout » (ou « Modification ») d'une commune : ses taux de taxe foncière et ses charges.
// The commune record dialog DCommuZ, captioned "Ajout" or "Modification" by its caller: the
// number, name and update date of a commune, its land-tax rates and charges per hectare, and
// whether its land is built ("Bâti"), which decides the boxes shown. Each box's tag names its
// field, so loading, saving and checking go through the tags. retVal is 1 after "Ok" with every
// box accepted.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {
class NavKeyWiring;
}

namespace kvb::farm {

class DCommuZ : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    explicit DCommuZ(platform::db::Database db);

    platform::ui::ControlArray<QLineEdit> Text1;      // 0 NOCOM ... 13 TXADD
    platform::ui::ControlArray<QComboBox> Combo1;     // 0 TVAREMEMB, 1 TVAASSAIN, 2 BATI
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"

    // The commune being modified, 0 for a new one: never a duplicate of itself.
    qint32 numCom = 0;
    qint32 retVal = 0;

    // Loads the recordset's current row: the combos, then each box checked as typed.
    void GetFields(const platform::db::Recordset& rs);
    // Writes every box and combo into the recordset's current row, in add or edit mode.
    void PutFields(platform::db::Recordset rs) const;
    bool ValidControl(QString& prompt, QWidget& control) override;

    // The field a box stands for (its tag before ";").
    QString Field(int box) const;
    // "Ok": every box checked in order, the first refusal said and focused.
    void Ok();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void batiChanged();
    void showBox(int box, bool visible);

    platform::db::Database db_;
    NavKeyWiring* wiring_;
    QFormLayout* form_;
    QLabel* departmentHeading_ = nullptr;
    QLabel* chamberHeading_ = nullptr;
    QLabel* additionalHeading_ = nullptr;
};

} // namespace kvb::farm
