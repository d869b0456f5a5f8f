// What the two archive windows of the bank reconciliation share (the archived reconciliations and
// the CDCNet-EDI statements received): the journal filter, the floor date of the list, the date
// fields' check, and the print of the list in the prints' page units.
#pragma once

#include "core/files/progress/progresswindow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// "TOUS", then "JL - LIB" of each bank journal (CPT TYPE 2 whose account begins with 5 but not
// with 53, 511 or 541), in code order.
QStringList ArchiveJournalItems();
// The journal number of an item; 0 for "TOUS".
qint32 ArchiveJournalNumber(const QString& item);
// Parameter 58 when it is a date not before 1 January of the accounting year, otherwise that
// 1 January.
QDate ArchiveFloorDate();
// A date field left by Enter or Tab: a text that is not a date of the exercise is cleared.
QString ArchiveDateFieldChecked(const QString& text);
// "TOUS LES JOURNAUX" or the journal item, then " DU " and " JUSQU'AU " for the dates given.
QString ArchiveListSubtitle(const QString& journalItem, const QString& from, const QString& to);

struct ArchiveListColumn {
    qint32 left, right;
    QString heading;
    qint32 headingAlign, rowAlign; // PrintJobAlign
};

// The list's pages, 59 rows a page under the report header and the headings, into a new job
// titled title. False, with nothing left to output, when there is no row or the progress window
// was stopped; true with the job closed, ready to be output.
bool PrintArchiveList(const QString& title, const QString& subtitle, const QList<ArchiveListColumn>& columns,
                      const QList<QStringList>& rows, ProgressWindow* progress);

} // namespace kvb
