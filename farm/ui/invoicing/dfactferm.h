// La fenêtre « Facturation » des fermages : la période, le département et les options de la facturation.
// DFactFerm, "Facturation": the period (or, invoicing by day, the day) of a farm invoicing, an
// optional department, the conversion of commodity rents, the kind of invoice, the order of
// printing and the grouping by tenant. The launch reads its controls once it has hidden itself;
// Text1 comes back empty when the user cancelled.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvb::farm {

class DFactFerm : public platform::ui::Window {
    Q_OBJECT
public:
    DFactFerm();

    QLabel* Label1;                              // "Période de facturation (MM/AAAA)" or the day's
    QLineEdit* Text1;                            // the period or the day
    QLabel* Label3;                              // "Facturer uniquement le département n°"
    QLineEdit* Text2;                            // the department, two digits or empty
    QCheckBox* Check1;                           // convert the commodity rents
    platform::ui::ControlArray<QRadioButton> Option1; // 0 "Facture seule", 1 with the land-tax detail
    platform::ui::ControlArray<QRadioButton> Option2; // 0 by tenant, 1 by owner
    QCheckBox* Check2;                           // group the leases by tenant
    platform::ui::ControlArray<QLabel> Label2;   // 1 "Note :", 0 the last revision of the cadastral incomes
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"

    bool ByDay() const { return byDay_; }
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Ok();
    void Annuler();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool byDay_ = false;
};

} // namespace kvb::farm
