// The compulsory daily follow-up of dormant client accounts in the new-DO mode: the start of a
// normal day opens it, and while its search stopped on an ambiguous 4119 account during that
// compulsory run, entries are refused until the user resumes it. Program-wide, for the session.
#pragma once

#include <QString>

namespace kvb {

// The follow-up of the day was opened as a compulsory step: its window may not be closed from
// its title bar.
bool VoreliMandatory();
void SetVoreliMandatory(bool on);

// Entries are refused until the follow-up of the day is done.
bool VoreliEntryBlock();
void SetVoreliEntryBlock(bool on);

// The day's run must open now: a normal day (parameter 349 not 1) whose run is pending
// (parameter 423 is "1") in the new-DO mode.
bool VoreliDayRunDue();

// What closing the compulsory follow-up from its title bar shows; button is the caption of its
// action button. ignored: the workstation's ini lifts the obligation (the closing then goes on).
QString VoreliCloseRefusal(const QString& button, bool ignored);

// The question that offers to resume the follow-up; caption is the menu entry's.
QString ResumeTransfertDoQuestion(const QString& caption);

} // namespace kvb
