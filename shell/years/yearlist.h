// The accounting-year databases of the data folder and the exercise menu that offers them: the
// current databases ("KVB*.MDB"), the copies each annual closing leaves under "ANT\" and the
// demonstration database "ZIVUVU.MDB". The list stays in memory for the archive popup, the
// archive lookup and the inspection module; it is rebuilt at start-up, when the accounting
// date or the kind of day changes, and after the demonstration database is installed.
#pragma once

#include "platform/ui/menuarray.h"

#include <QList>
#include <QString>

class QWidget;

namespace kvb {

struct ExerciceEntry {
    QString Kind;  // "ANT" for an archive this program closed (its parameter 62 is 1), else ""
    QString Path;  // the database's full path; also the menu item's tag
    QString Label; // the text of the exercise menu
};

// The entries of the last build, in list order (current databases, archives, demonstration).
const QList<ExerciceEntry>& ExerciceList();

// Reads every accounting-year database of the data folder and answers the sorted list. A
// damaged current database is repaired once and read again; what still cannot be read is left
// out, with its message.
QList<ExerciceEntry> ReadExerciceList();

// Rebuilds ExerciceList and the exercise menu (MenuExercice, whose item tags are the paths),
// keeps the checked position of the menu and gives mainWindow that item's caption.
void LoadExerciceList(platform::ui::MenuArray& menuExercice, QWidget& mainWindow);

} // namespace kvb
