// The print of a task grid (PrintTaskList): every row, or only the ticked ones, one line each with
// its notes below, 62 lines a page under the report header; tasks in alert in italics.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// A grid row: the task's number and whether its selection box is ticked.
struct TaskPrintRow {
    qint32 num = 0;
    bool ticked = false;
};

// "LISTE DES TÂCHES PAR 'DATE'", or "SELECTION DE TÂCHES …" for the ticked rows only.
QString TaskListPrintTitle(const QString& sortText, bool selectionOnly);
// The selection, then " - Auteur : …", " - Destinataire : …", " - Client : …" for those given.
QString TaskListPrintSubtitle(const QString& selectionText, const QString& author, const QString& recipient,
                              const QString& client);

// The notes as printed: wrapped to the column, a "*" ending them left out, every other "*" a line
// break. lines: how many lines they take (0 when nothing is left to print).
QString TaskListPrintNotes(const QString& notes, int& lines);

// Writes the pages into the open job; answers the number of pages.
int WriteTaskListPages(const QList<TaskPrintRow>& rows, const QString& title, const QString& subtitle,
                       bool selectionOnly, const QDate& today);

// The print dialog, then the job handed to the output chosen; nothing when the dialog is cancelled.
void PrintTaskList(const QList<TaskPrintRow>& rows, const QString& sortText, const QString& selectionText,
                   const QString& author, const QString& recipient, const QString& client, bool selectionOnly);

} // namespace kvb
