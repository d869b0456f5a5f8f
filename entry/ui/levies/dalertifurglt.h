// La fenêtre « Options » du règlement de la déclaration 2777 : comment les prélèvements du mois sont payés.
// DAlertIFURglt: how the month's levies on interest are being paid, asked by the entry window's
// start-of-day reminder once the online declaration is confirmed: paid online already, by
// transfer to the office's tax office now, or by transfer later.
#pragma once

#include "entry/reminders/ifulevyreminder.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kvb {

class DAlertIFURglt : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DAlertIFURglt(QWidget* parent = nullptr);

    // The caption and the reminder of the period "MM/YYYY" due by the 15th of the date's month.
    void init(const QString& period, const QString& date);

    QLabel* Label1 = nullptr;
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"
    // 0 "Ok", 1 "Annuler", -1 closed from its window menu.
    int retVal = -1;

    // The option ticked, -1 when none.
    int Chosen() const;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
};

// The dialog shown modally for the period and date, then unloaded: what it answered.
IfuPaymentChoice AskIfuPayment(const QString& period, const QString& date, bool transferPreselected);

} // namespace kvb
