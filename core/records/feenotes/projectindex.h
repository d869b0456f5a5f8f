// The index of the projects (PROJET): one row per ".pro" file of the projects folder ("Projets\"
// of the data folder), from the keys of the file's header (the lines before "***").
#pragma once

#include <QString>

namespace kvb {

// The header keys of one project file that the index keeps; a missing key is empty (0 for the
// client). The last line of a key counts.
struct ProjectHeader {
    QString ref;
    QString date;
    QString canevas;
    QString objet;
    qint32 numcli = 0;
    QString taxeren;
};
ProjectHeader ReadProjectHeader(const QString& text);

// Empties PROJET and fills it again from the folder. A file whose name has blanks around it is
// first given the trimmed name (or that name followed by 2, 3, … up to 10 when it is taken; after
// ten refusals it keeps its name). A database whose PROJET lacks TAXEREN gets rows without it.
void RebuildProjetTable();

} // namespace kvb
