/*
 * Writes date serials as storage text and reads them back through Qt's date classes, leaving out
 * the time when it is midnight.
 */
#include "platform/db/values/storage.h"

#include <cmath>

namespace platform::db {

QString DateToStorage(double serial)
{
    const QDateTime when = DateTimeOfSerial(serial);
    if (when.time() == QTime(0, 0))
        return when.date().toString(QStringLiteral("yyyy-MM-dd"));
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool DateFromStorage(const QString& text, double* serial)
{
    // Ten characters hold a day alone and nineteen a day with its time, so the length decides
    // which form is parsed. The serial is left untouched on failure.
    if (text.size() != 10 && text.size() != 19)
        return false;
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return false;
    if (text.size() == 10) {
        *serial = DateSerialOf(day);
        return true;
    }
    if (text.at(10) != QLatin1Char(' '))
        return false;
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return false;
    *serial = DateSerialOf(QDateTime(day, time));
    return true;
}

} // namespace platform::db
