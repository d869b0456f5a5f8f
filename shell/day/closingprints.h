// What the daily closing asks of the closing print engine: its options dialog, the print dialog
// and job of the duplicates, the closing prints themselves and what they leave behind (whether
// the job really went to the printer, its title, the dashboard's line C, the transfer notices
// printed), and the filing of the prints. The program offers the daily closing only once an
// engine is installed.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace kvb {

// The choices of the closing options dialog.
struct ClosingOptions {
    int res = 1;   // 0 "Ok", 1 "Annuler"
    QString lDeb;  // duplicates: first entry number, or first date when it holds a "/"
    QString lFin;
    int kind = 1;  // 1 general journal, 2 by journals, 3 complete
    // 0 dashboard, 1 debtor clients of the day, 2 last entry numbers of each month, 3 balance
    // sheet position, 4 advance entries.
    std::array<bool, 5> Check1{};
};

class ClosingPrintEngine {
public:
    virtual ~ClosingPrintEngine() = default;

    // The options dialog, shown modally.
    virtual ClosingOptions ShowOptions() = 0;
    // The print dialog of the duplicates: True when the user prints.
    virtual bool ShowPrintDialog(const QString& title) = 0;
    virtual void OpenPrintJob(const QString& title) = 0;
    virtual void ClosePrintJob() = 0;
    virtual void DispatchPrintJob() = 0;

    // kind positive for a closing, negative for duplicates; first and last empty for a closing.
    // True when the prints were made.
    virtual bool EditionClotureJ(int kind, const QString& first, const QString& last, const ClosingOptions& options,
                                 bool duplicates) = 0;
    // The prints really went to the printer (not a preview).
    virtual bool JobPrinted() = 0;
    virtual void ClearJobPrinted() = 0;
    // The title the last prints left, cleared as it is taken.
    virtual QString TakeClosingTitle() = 0;
    // The dashboard's line C (coverage of the funds held) the closing prints computed.
    virtual double LineC() = 0;
    // Line C of the accounting date's dashboard, computed for the check of a simplified day.
    virtual double ComputeLineC() = 0;
    // The numbers of the transfer notices printed by the closing.
    virtual QStringList PrintedNotices() = 0;
    virtual void ClearPrintedState() = 0;
    // Adds the day's CLOJ row and files the prints under the title.
    virtual void AddClojPrintFiles(const QString& title) = 0;
    // The day-export files the prints prepared (up to three).
    virtual QStringList DayExportFiles() = 0;
    // Keeps the values of the dashboard the prints computed for the closed day.
    virtual void LoadTdbValues() = 0;
};

// nullptr: none (the daily closing stays disabled).
void InstallClosingPrintEngine(ClosingPrintEngine* engine);
ClosingPrintEngine* InstalledClosingPrintEngine();

} // namespace kvb
