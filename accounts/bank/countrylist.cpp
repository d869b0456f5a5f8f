#include "accounts/bank/countrylist.h"

namespace kvb {

int CountryIndexForCode(const QStringList& entries, const QString& text)
{
    const QString code = text.left(2);
    if (code.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        const int bracket = entries[i].indexOf(u'[');
        if (bracket >= 0 && entries[i].mid(bracket + 1, code.size()).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int CountryIndexForName(const QStringList& entries, const QString& typed)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int CountryIndexForTyped(const QStringList& entries, const QString& typed)
{
    const int bracket = typed.indexOf(u'[');
    if (bracket < 0)
        return typed.size() <= 2 ? CountryIndexForCode(entries, typed) : -1;
    const QString code = typed.mid(bracket + 1, 2);
    return code.size() == 2 ? CountryIndexForCode(entries, code) : -1;
}

QString DefaultBankCountry()
{
    return QStringLiteral("FRANCE [FR]");
}

} // namespace kvb
