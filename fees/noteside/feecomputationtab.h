// Entering the computation tab of the fee window: the template and the date must pass, the
// template's lines are read the first time they are needed, a new note's lines are computed again
// with the tariff texts of its date, and the stamps of a note dated from 2006 on are cleared.
#pragma once

#include "fees/note/feenote.h"
#include "fees/noteheader/feenotedate.h"

#include <QString>
#include <QStringList>

namespace kvb {

struct FeeComputationEntry {
    bool newNote = true;              // bNouvelleTaxe
    bool templateFieldEnabled = true; // TextCan enabled
    QStringList offeredTemplates;     // the template list of the note's tariff
    bool settled = false;             // bTermine
    QString typedDate;
    FeeDateContext dateContext;
    QString timMin, timAut;           // the note's stamps, in and out
};

enum class FeeComputationRefusal { None, Template, Date };

struct FeeComputationTab {
    FeeComputationRefusal refused = FeeComputationRefusal::None; // the tab left comes back
    bool firstLoad = false;      // the lines were read now: Combo1 goes to its first item
    int editRow = 0;             // the cell the editor goes to (column "Qté/Assiette"); 0 none
    bool openEditor = false;
    bool plannedDateShown = false; // "Prévu le"
    bool stampsCleared = false;
};

// Runs the entry to the tab on the note, with its messages ("Attention !", the template's
// reading, "Incompatibilité(s)", the stamps).
FeeComputationTab EnterComputationTab(FeeNote& note, FeeComputationEntry& entry);

} // namespace kvb
