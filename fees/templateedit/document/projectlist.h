// The project list of the editor's project mode, read from the index PROJET: one text of seven
// Tab-separated cells per project, its sort, its three filters and the months it offers, the
// deletion of projects, the index checked against the files, and the project names the file dialog
// lists by client, by template or object, or by reference.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The list's columns, 1-based as the sort column counts them.
enum ProjectListCell : int {
    CellFileDate = 1, // "Créé/Modif."
    CellName,         // "Nom"
    CellRef,          // "Réf."
    CellDate,         // "Date"
    CellCanevas,      // "Canevas"
    CellObject,       // "Objet/Client": the object, CR LF, the client
    CellTaxeren,      // "A taxer en"
};

// "ORDER BY <field>[ DESC],NOM": column 1 to 7, negative for descending.
QString ProjectListOrder(int sortColumn);
// The rows of PROJET in that order (InitDir).
QStringList BuildProjectList(int sortColumn);
// One cell (1 to 7) of a list text.
QString ProjectListCellText(const QString& text, int cell);
// The project file of a row: the first line of its "Nom" cell followed by ".pro".
QString ProjectFileOfRow(const QString& text);

struct ProjectListFilter {
    QString ref;   // "Réf.": the reference, or its part before or after a "/"
    QString name;  // "Nom": contained, any case
    QString month; // "A taxer en": "MM/YYYY", empty for all
};
bool ProjectRefMatches(const QString& ref, const QString& filter);
// The texts the filters let through (doLoadListe).
QStringList FilterProjectList(const QStringList& texts, const ProjectListFilter& filter);
// The distinct "A taxer en" months of all texts, oldest first.
QStringList ProjectListMonths(const QStringList& texts);
// The sort column after a click on the header of column clicked.
int NextSortColumn(int current, int clicked);

// The "Réf." filter kept in the program ini (PARAM/REFPROJET).
QString ReadProjectRefFilter();
void WriteProjectRefFilter(const QString& text);

// The question before deleting count selected projects.
QString DeleteProjectsPrompt(int count);
// Deletes the files (a missing one ignored) and their PROJET rows.
void DeleteProjects(const QStringList& names);

// Rebuilds PROJET when a project file has no row or the counts differ; true when rebuilt.
bool EnsureProjetIndex();

// The names of PROJET the file dialog lists, by name: all, or those of a client (numcli above 0).
QStringList ProjectNamesOfClient(qint32 numcli);
// Those whose template (box 0) or object (box 1) contains the text; all for an empty text.
QStringList ProjectNamesContaining(int box, const QString& text);
// "Sélectionner...": the project files of the folder whose REF contains the reference (any when
// empty), of the client when numcli is above 0; upper case, without extension.
QStringList ProjectFilesWithRef(const QString& folder, const QString& ref, qint32 numcli);

} // namespace kvb
