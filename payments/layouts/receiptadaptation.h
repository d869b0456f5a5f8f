// Old receipt layouts had room for one payment instrument. Before a receipt is printed, an "RC.TXT"
// without the "MTCHQ" marker line is rewritten once so that its cheque line carries an amount
// under the total's column and two lines follow it for the second and third instruments; a dated
// copy keeps the file as it was.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// Adapts the receipt layout at path (a path of the system) when it lacks the marker; "now" dates
// the copy "RC - YYYYMMDD-hhmmss.TXT" beside it. Answers False when the file cannot be read or
// rewritten: the receipt is then not printed. A layout whose total line is among its first three
// lines is left as it is (adapting it would drop lines of its text).
bool AdaptReceiptLayout(const QString& path, const QDateTime& now);

} // namespace kvb
