// La fenêtre « Saisie des écritures » du changement de date : avance la date comptable d'un jour.
// The dialog "Saisie des écritures" that moves the accounting date (or, in advance entry, the
// advance day) one day at a time, under the rules that keep days, months and years in step: only
// the main post moves the date, a day with pending work is opened in turn, a month change asks
// for the monthly backup and the end-of-month prints, a year change needs the annual closing.
// The caller (OpenChangementDate) reads the answer and writes the new date itself.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QDate>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace kvb {

// What the dialog needs of the window that opens it.
struct DateChangeHost {
    bool advanceMode = false;
    // The advance-entry draft file, which must be empty before the day changes; "" for none.
    QString advanceDraftPath;
    // The print menu offers "Editions de fin de mois...".
    std::function<bool()> monthEndPrintsOffered;
    // The monthly backup was asked for: the program quits to make it.
    std::function<void()> quitForMonthlyBackup;
    // The main window's daily closing, run once a simplified last day was made normal.
    std::function<void()> runDailyClosing;
    // The previous year's professional-activity declaration is still due (ResteDAPAnt of the
    // main window): its deadline, the days allowed, the start and end of its period.
    std::function<bool(QString& deadline, int& days, QString& start, QString& end)> previousDeclarationDue;
    // The caption of the print menu's entry of the IFU history window, named by the reminder of
    // the yearly interest-levy declarations.
    QString ifuHistoryCaption;
};

class dDate : public platform::ui::Window {
    Q_OBJECT
public:
    dDate();

    DateChangeHost host;

    QLabel* Label1;     // the prompt
    QLabel* Label2;     // the chosen date, "DD/MM/YYYY"
    QString DateOri;    // the date it was opened with
    QString res;        // "1" accepted, "0" cancelled
    // 0 "Ok", 1 "Annuler", 2 "Jour suivant", 3 "Jour précédent".
    platform::ui::ControlArray<QPushButton> Command1;
    // A change of month was confirmed after the end-of-month prints question.
    bool bChgtMois = false;

    // The day buttons as the workstation and the chosen date allow.
    void MaintainCommand();
    void Command1_Click(int index);

private:
    QDate chosen() const;
    QDate original() const;
    void setChosen(const QDate& day);
    void cancel();
    void previousDay();
    bool nextDay();
    void accept();
    void monthAndYearRules(const QDate& before);
};

} // namespace kvb
