// The centralisation of the posted lines not yet centralised: each line on an auxiliary account
// goes to its class's collective account and that account's monthly centralisation line, every
// line goes, on the opposite side, to its journal's row and monthly line; each line takes the
// running totals of its account and journal (SLDCENTRA carries them from one run to the next) and
// is marked centralised, so that no line is ever counted twice.
#pragma once

#include <functional>

namespace kvb {

// Runs in one transaction of its own (nested in the caller's when there is one): a failure
// leaves every line uncentralised for the next run.
void Centraliser();

// What follows every centralisation once its lines are committed: the shell's check of the
// automatic backup copy, installed at start-up (nothing until then).
void InstallAfterCentralisation(std::function<void()> after);

} // namespace kvb
