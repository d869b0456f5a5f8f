// "Liste des écritures pointées, classées par date de pointage": the pointed entries of every bank
// reconciliation validated in a period, read back as text from their archived prints and printed
// again as one list per journal, statement after statement.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

// One statement's share of the list: "RELEVE DU " & the statement date as "DD.MM.YYYY" and the
// extracted lines, the first extracted line (the table's titles) and the titles each later page
// repeats left out; empty when no line remains.
QString PointedStatementText(const QString& extracted, const QDate& statementDate);

// The lines of a journal's list text, every doubled line break taken as one.
QStringList PointedListLines(const QString& listText);

// Prints the lines into the current job, pages numbered on from page; the last page is ended.
void PrintPointedListLines(const QStringList& lines, const QString& title, const QString& subtitle, int& page);

// Prints the list for the period ("DD/MM/YYYY") into the job the caller has open, and leaves it
// open for appending. True when some journal has a reconciliation statement in the period.
bool PrintPointedEntriesList(const QString& start, const QString& end);

} // namespace kvb
