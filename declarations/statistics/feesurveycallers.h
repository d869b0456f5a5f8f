// How the menus run the fee statistics survey: the fee menu's "Statistique C.S.N. des
// émoluments..." with its own print job, and the month-end and year-end prints, whose job is
// open already. Each asks the survey's options first.
#pragma once

namespace kvb {

// The options dialog, then the survey in its own job; the dialog's "Envoi dématérialisé" sends
// the statistics instead. KVB.INI [PARAM] ENQUETECSN not zero makes the desktop survey file.
void RunFeeSurveyFromMenu();

// Within a batch job, quarter proposed in the options. False when the options were cancelled or
// the survey did not run to its end.
bool RunFeeSurveyInBatch(int quarter);

// The quarter a month proposes: month ÷ 3, whole part, at least 1.
int FeeSurveyQuarterOfMonth(int month);

} // namespace kvb
