/*
 * Tests an address by text rules alone, refusing at the first one broken; it does not look up the
 * domain.
 */
#include "core/text/addresses/emailaddress.h"

#include <QStringList>

namespace kvb {

bool IsEmailValid(const QString& address)
{
    if (address.isEmpty())
        return false;
    for (QChar forbidden : {QChar(u' '), QChar(u':'), QChar(u','), QChar(u';')})
        if (address.contains(forbidden))
            return false;
    const QStringList halves = address.split(u'@');
    if (halves.size() != 2)
        return false;
    const QString& local = halves[0];
    const QString& domain = halves[1];
    if (local.isEmpty() || domain.size() <= 2)
        return false;
    QString lastPart;
    // Leaves the last part before an empty one: "b.c" gives "c", too short, while "ab.fr." gives
    // "fr" and is refused below for its final dot.
    for (const QString& part : domain.split(u'.')) {
        if (part.isEmpty())
            break;
        lastPart = part;
    }
    if (lastPart.size() <= 1)
        return false;
    for (const QString& side : {local, domain})
        if (side.startsWith(u'.') || side.endsWith(u'.'))
            return false;
    return true;
}

} // namespace kvb
