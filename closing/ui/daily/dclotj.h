// La fenêtre « Clôture journalière » : les éditions de la clôture du jour et les duplicatas.
// The daily closing options "Clôture journalière": the closing edition and the additional prints,
// kept in the parameters; "Duplicata..." asks for a past closing (the list of closings, or a range
// of dates or entry numbers) and prints from the archive or the calendar itself. The caller reads
// res ("0" Ok, "1" Annuler, "2" printed here), lDeb and lFin (a duplicate's range), the options.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kvb {

class DClotJ : public platform::ui::Window {
    Q_OBJECT
public:
    DClotJ();

    QGroupBox* Frame1; // "Edition de clôture"
    QGroupBox* Frame2; // "Editions complémentaires"
    // 0 general journal, 1 by journals, 2 complete.
    platform::ui::ControlArray<QRadioButton> Option1;
    // 0 dashboard (its caption in Label1), 1 debtors, 2 month numbers, 3 balance-sheet situation,
    // 4 advance entries, 5 clients by category, 6 dormant-account follow-up, 7 creditors, 8 EDI notices.
    platform::ui::ControlArray<QCheckBox> Check1;
    QLabel* Label1;
    // 0 "Ok", 1 "Annuler", 2 "Duplicata...".
    platform::ui::ControlArray<QPushButton> Command1;
    QString res = QStringLiteral("1");
    QString lDeb, lFin;

    // Set by the caller before the dialog loads: the dormant-account follow-up is offered.
    bool dormantFollowUp = false;

    void Command1_Click(int index);

protected:
    void OnLoad() override;

private:
    void duplicate();
};

} // namespace kvb
