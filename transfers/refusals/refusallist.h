// The refused transfer requests logged in VRTDEMREFUS, newest first, and their printed list.
#pragma once

#include <QDate>
#include <functional>
#include <QList>
#include <QString>

namespace kvb {

struct RefusedRequestRow {
    qint32 num = 0;
    QString fileName; // NOMFIC
    QDate date;       // DATE, null when unknown
    QString motif;    // MOTIF
};

// "SELECT * FROM VRTDEMREFUS ORDER BY NUM DESC".
QList<RefusedRequestRow> ReadRefusedRequests();

// Prints the rows into a new job titled title: the report header, the heading line, the rows with
// their motif wrapped, 60 lines a page. stop is asked before each row; false when it stopped the
// job or no page was made.
bool PrintRefusedRequests(const QString& title, const QList<RefusedRequestRow>& rows, const std::function<bool(double share)>& stop);

} // namespace kvb
