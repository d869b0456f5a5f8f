// The checks of a fee note window's tab change: leaving the first tab checks the header's number
// and date, and a note started from a project computed under another tariff than its date calls
// for is told so once. The messages are shown here; the window goes back to the tab left, or
// applies what comes back.
#pragma once

#include "fees/noteheader/feenotedate.h"
#include "fees/noteheader/feenotenumber.h"

#include <QString>

namespace kvb {

struct FeeTabChange {
    int left = 0;                // the tab left
    int entered = 0;             // the tab entered
    bool generating = false;     // the window switches tabs itself while it fills a participation
    bool settled = false;        // bTermine
    QString typedNumber;         // "N° de taxe"
    int noteNum = 0;             // TAXE.NUM, 0 for a new note
    bool notaryClient = false;   // bCptNotaire
    FeeNumberReservation* reservation = nullptr;
    QString typedDate;           // "Date"
    FeeDateContext dateContext;
    QString projectFile;         // sProjetRepris
    QString projectDate;         // the date the project was read with
    int decreeOption = 0;        // the item data of Combo4
    bool tariffWarningShown = false;
};

enum class FeeHeaderField { None, Number, Date };

struct FeeTabChangeResult {
    bool accepted = true;        // false: the tab left comes back
    FeeHeaderField faulty = FeeHeaderField::None; // selected and focused after a refusal
    QString number;              // what "N° de taxe" shows after its check
    QString date;                // what "Date" shows after its check
    int decreeOption = -1;       // the project's option to select in Combo4, -1 for no change
    bool tariffWarningShown = false; // the window remembers it for the note
};

// Runs the checks of a tab change (nothing on tab 0, nor while a participation is generated, nor
// for a settled note) and shows their messages ("Erreur de saisie", and the tariff warning).
FeeTabChangeResult CheckFeeTabChange(const FeeTabChange& change);

// The option of the decree choice that stands for a tariff: 1978 gives 2, 2016 gives 1, 2020 gives 3.
int DecreeOptionOfMillesime(int millesime);

// The warning on a project computed under another tariff than its date's; empty when they agree.
QString ProjectTariffWarning(int projectMillesime, int dateMillesime);

} // namespace kvb
