/*
 * Compares a BIC's country with a beneficiary's, and answers which countries an ini file lists.
 * The list is kept in one shared state: setting the path empties it, and the next query fills it
 * from the file. The BIC check uses none of this state.
 */
#include "core/bank/details/bankcountry.h"

#include "platform/os/ini/inifile.h"

#include <QStringList>

namespace kvb {

namespace {

struct BankCountryEdiList {
    QString iniPath;
    QStringList items; // "ALLEMAGNE [DE]", …, in upper case
    QStringList codes; // "[DE]", "[BE]", …
};

BankCountryEdiList& bankCountryEdiList()
{
    static BankCountryEdiList list;
    return list;
}

// Appends without clearing, so it must be called on an empty list only; without a path it does
// nothing.
void bankCountryLoadEdiList(BankCountryEdiList& list)
{
    if (list.iniPath.isEmpty())
        return;
    const QString section = QStringLiteral("PAYS");
    const int count = platform::GetPrivateProfileString(section, QStringLiteral("COUNT"), QStringLiteral("0"), list.iniPath).toInt();
    for (int item = 1; item <= count; ++item) {
        const QString text = platform::GetPrivateProfileString(section, QStringLiteral("ITEM") + QString::number(item), QString(),
                                                                list.iniPath)
                                 .toUpper();
        list.items << text;
        // "ITALIE [IT]" yields "[IT]". An item that does not end this way is still listed but adds
        // no code, so items and codes may differ in length and must not be paired by index.
        const QString code = text.right(4);
        if (code.startsWith(u'['))
            list.codes << code;
    }
}

} // namespace

bool BicMatchesCountry(const QString& countryText, const QString& bic)
{
    QString code = bic;
    // Blanks go first so that positions hold: "ABCD FR PP" becomes "ABCDFRPP", whose characters 5
    // and 6 are "FR".
    code = code.remove(u' ').mid(4, 2).toUpper();
    if (countryText.contains(u'[' + code + u']') || countryText.contains(QLatin1String("[GB]")))
        return true;
    // An empty code matches too: a BIC that names no country is taken as French.
    if (QStringLiteral("/GP/GF/MQ/RE/YT/MC/NC/PF/PM/TF/WF/").contains(u'/' + code))
        return countryText.contains(QLatin1String("[FR]"));
    return false;
}

bool IsEdiCountry(const QString& code)
{
    BankCountryEdiList& list = bankCountryEdiList();
    if (list.items.isEmpty())
        bankCountryLoadEdiList(list);
    const QString upper = code.toUpper();
    if (upper == QLatin1String("FR"))
        return true;
    if (upper.isEmpty())
        return false;
    // The brackets are part of the stored codes, and the whole entry must be equal.
    return list.codes.contains(u'[' + upper + u']');
}

QStringList EdiCountryItems()
{
    BankCountryEdiList& list = bankCountryEdiList();
    if (list.items.isEmpty())
        bankCountryLoadEdiList(list);
    return list.items;
}

void SetEdiCountriesIni(const QString& path)
{
    BankCountryEdiList& list = bankCountryEdiList();
    // Both lists are emptied with the path change, because an item left behind would prevent the
    // new file from being read.
    list.iniPath = path;
    list.items.clear();
    list.codes.clear();
}

} // namespace kvb
