// The accounting-year databases of the data folder and the exercise menu that offers them: the
// current databases ("KVB*.MDB"), the copies each annual closing leaves under "ANT\" and the
// demonstration database "ZIVUVU.MDB". The list (yearlistmodel.h) stays with the main window for
// the archive popup, the archive lookup and the inspection module; it is rebuilt at start-up,
// when the accounting date or the kind of day changes, and after the demonstration database is
// installed.
#pragma once

#include "platform/ui/controls/menuarray.h"
#include "shell/years/yearlistmodel.h"

class QWidget;

namespace kvb {

// Reads every accounting-year database of the data folder and answers the sorted list. A
// damaged current database is repaired once and read again; what still cannot be read is left
// out, with its message.
QList<ExerciceEntry> ReadExerciceList();

// Rebuilds years and the exercise menu (MenuExercice) that draws it, keeps the checked position
// and gives mainWindow that row's caption.
void LoadExerciceList(YearList& years, platform::ui::MenuArray& menuExercice, QWidget& mainWindow);

} // namespace kvb
