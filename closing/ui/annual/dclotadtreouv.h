// La fenêtre « Clôture d'exercice » de fin décembre : le choix de la date de clôture et de réouverture.
// "Clôture d'exercice" asked between 20/12 and 30/12: jump to 31/12 with a zero line ("Cas
// général") or close at the current date and reopen the next day ("Cas particulier"). retVal:
// 0 stop (the close box too), 1 the daily closing must follow, 2 go on to the wizard.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QDate>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kvb {

class DClotADtReouv : public platform::ui::Window {
    Q_OBJECT
public:
    // afterDateChange: the main window's timer run once when the accounting date became 31/12.
    explicit DClotADtReouv(std::function<void()> afterDateChange = {});

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    platform::ui::ControlArray<QLabel> Label2;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    qint32 retVal = 0;

    // today and nextDay "DD/MM/YYYY": fills the "?1" texts.
    void init(const QString& today, const QString& nextDay);
    void Command1_Click();
    void Command2_Click();

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    QDate today_;
    QDate nextDay_;
    std::function<void()> afterDateChange_;
};

} // namespace kvb
