// How the menus run the fee statistics survey: the fee menu's "Statistique C.S.N. des
// émoluments..." with its own print job, and the month-end and year-end prints, whose job is
// open already. Each asks the survey's options first.
#pragma once

#include <QString>
#include <optional>

namespace kvb {

// The options dialog, then the survey in its own job; the dialog's "Envoi dématérialisé" sends
// the statistics instead. KVB.INI [PARAM] ENQUETECSN not zero makes the desktop survey file.
void RunFeeSurveyFromMenu();

// The survey's options as a batch asks them before its print dialog.
struct FeeSurveyOptions {
    int quarter = 0;
    QString deeds;
    QString successions;
    int scope = 0;
};
// The options dialog with the quarter proposed; nothing when it was cancelled.
std::optional<FeeSurveyOptions> AskFeeSurveyOptions(int quarter);

// Within a batch job, with the options asked before it opened. False when the survey did not run
// to its end.
bool RunFeeSurveyInBatch(const FeeSurveyOptions& options);

// The quarter a month proposes: month ÷ 3, whole part, at least 1.
int FeeSurveyQuarterOfMonth(int month);

} // namespace kvb
