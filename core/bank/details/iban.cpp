/*
 * Computes IBAN check digits and cuts identifiers into groups for display. The remainder is
 * carried from one piece of text to the next, so the check digits need no joined string. The two
 * formatting functions first reduce their text to capitals and digits, whereas CalcIban groups the
 * account number as received.
 */
#include "core/bank/details/iban.h"

#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

bool ibanIsAsciiAlnum(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

// Upper-cased, only 0-9 and A-Z kept.
QString ibanAlnumUpper(const QString& text)
{
    QString kept;
    for (const QChar c : text.toUpper()) {
        if (ibanIsAsciiAlnum(c))
            kept += c;
    }
    return kept;
}

} // namespace

// A digit shifts the remainder by one decimal place, a letter by two. For "FR76" it goes 15, 72,
// 48, then 1, and it stays below 97 throughout, so the int cannot overflow.
int IbanMod97(QStringView text, int remainder)
{
    const auto add = [&remainder](QChar c) {
        if (c >= u'0' && c <= u'9')
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
    };
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            add(c.toUpper());
        } else {
            // Upper-casing beyond ASCII may give several characters, such as "SS" for "ß", so each
            // is added in turn.
            for (const QChar upper : QString(c).toUpper())
                add(upper);
        }
    }
    return remainder;
}

QString CalcIban(const QString& country, const QString& bban)
{
    if (country.size() != 2) {
        platform::ui::MsgBox(QStringLiteral("Le Code Pays n'a pas 2 lettres"));
        return QString();
    }
    // Read from the inside out: account number, country, then "00" in place of the check digits. A
    // remainder of 95 gives 98 - 95 = 3, written "03".
    const int remainder = IbanMod97(u"00", IbanMod97(country, IbanMod97(bban)));
    QStringList groups;
    for (qsizetype at = 0; at < 32 && at < bban.size(); at += 4)
        groups << bban.mid(at, 4);
    return (country + QStringLiteral("%1 ").arg(98 - remainder, 2, 10, QLatin1Char('0')) + groups.join(u' ')).trimmed();
}

QString FormatIban(const QString& text)
{
    const QString kept = ibanAlnumUpper(text);
    QString grouped;
    grouped.reserve(kept.size() + kept.size() / 4);
    for (qsizetype at = 0; at < kept.size(); ++at) {
        if (at > 0 && at % 4 == 0)
            grouped += u' ';
        grouped += kept.at(at);
    }
    return grouped;
}

QString FormatGroups(const QString& text, const QString& sizes)
{
    const QString kept = ibanAlnumUpper(text);
    QString grouped;
    qsizetype at = 0;
    // Steps by two to pass over the separator after each size. With sizes "2/2", "ab12cde" gives
    // "AB 12 CDE".
    for (qsizetype s = 0; s < sizes.size() && s < 20 && at < kept.size(); s += 2) {
        const int size = sizes.at(s).digitValue();
        if (size < 0)
            break;
        grouped += kept.mid(at, size);
        at += size;
        // A group cut short by the end of the text gets no blank; one that ends exactly there
        // does, and the final trim removes it.
        if (at <= kept.size())
            grouped += u' ';
    }
    return (grouped + kept.mid(at)).trimmed();
}

} // namespace kvb
