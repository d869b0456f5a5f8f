/*
 * Decides whether a due code belongs to one of the named families, with an optional month filter.
 * MatchCodeDU expands the family list, then tries the families one at a time through
 * duecodesInGroup, which maps a family to the prefixes it covers. The helpers keep no state
 * between calls, and a family name they do not know matches nothing.
 */
#include "core/leases/duecodes.h"

#include <QStringList>

namespace kvb {

namespace {

// The (up to) two characters after the prefix name a month, "00" to "12" compared as text.
bool duecodesMonthText(QStringView rest)
{
    // A single character passes too when it sorts within the range: "1" does, "0" does not, being
    // shorter than "00".
    const QStringView month = rest.left(2);
    return !month.isEmpty() && month.compare(u"00") >= 0 && month.compare(u"12") <= 0;
}

// The code is prefix followed by a month (which, with a month filter, must begin with it).
bool duecodesPrefixMonth(const QString& code, QStringView prefix, const QString& month)
{
    if (!code.startsWith(prefix))
        return false;
    const QStringView rest = QStringView(code).mid(prefix.size());
    // The month test keeps short prefixes apart from longer ones: "TA05" tried with "T" leaves
    // "A0", which sorts after "12", so the code stays out of DUDB.
    return duecodesMonthText(rest) && (month.isEmpty() || rest.startsWith(month));
}

// The code is exactly prefix, or prefix followed by a month.
bool duecodesBareOrMonth(const QString& code, QStringView prefix, const QString& month)
{
    return (code == prefix && month.isEmpty()) || duecodesPrefixMonth(code, prefix, month);
}

// Packs both letters into one integer at compile time, so that the pairs can serve as case labels.
constexpr uint duecodesGroupKey(char16_t first, char16_t second)
{
    return uint(first) << 16 | second;
}

bool duecodesInGroup(const QString& code, const QString& group, const QString& month)
{
    // A group is "DU" and two letters: told apart by these two, without comparing every name.
    if (group.size() != 4 || !group.startsWith(u"DU"))
        return false;
    switch (duecodesGroupKey(group.at(2).unicode(), group.at(3).unicode())) {
    case duecodesGroupKey(u'F', u'R'):
        // The caller's month is dropped here: "FR03" matches even when month "04" is asked.
        return duecodesPrefixMonth(code, u"FR", QString());
    case duecodesGroupKey(u'D', u'G'):
        return code == u"DG";
    case duecodesGroupKey(u'T', u'F'):
        return duecodesBareOrMonth(code, u"TFL", month);
    case duecodesGroupKey(u'O', u'M'):
        return duecodesBareOrMonth(code, u"OM", month);
    case duecodesGroupKey(u'F', u'B'):
        return code == u"FB" || code == u"TL";
    case duecodesGroupKey(u'H', u'O'):
        return duecodesPrefixMonth(code, u"H", month);
    case duecodesGroupKey(u'L', u'O'):
        return duecodesPrefixMonth(code, u"L", month);
    case duecodesGroupKey(u'D', u'B'):
        return duecodesPrefixMonth(code, u"DB", month) || duecodesPrefixMonth(code, u"T", month)
            || duecodesPrefixMonth(code, u"TVA", month);
    case duecodesGroupKey(u'T', u'A'):
        return duecodesPrefixMonth(code, u"TA", month);
    case duecodesGroupKey(u'C', u'H'):
        // RC takes whatever follows it, with no "00" to "12" check, whereas C, CL and RL need a
        // month after them.
        return duecodesPrefixMonth(code, u"C", month) || duecodesPrefixMonth(code, u"CL", month)
            || duecodesPrefixMonth(code, u"RL", month)
            || (code.startsWith(u"RC") && (month.isEmpty() || QStringView(code).mid(2).startsWith(month)));
    default:
        return false;
    }
}

QStringList duecodesExpand(const QString& groups)
{
    static const QStringList all = {u"DUFR"_qs, u"DUDG"_qs, u"DUTF"_qs, u"DUOM"_qs, u"DUFB"_qs,
                                    u"DUHO"_qs, u"DULO"_qs, u"DUDB"_qs, u"DUTA"_qs, u"DUCH"_qs};
    // Tested before DUALL, which is also the beginning of this name and would bring DUOM back.
    if (groups.startsWith(u"DUALL_IMP")) {
        QStringList withoutOm = all;
        withoutOm.removeAll(u"DUOM"_qs);
        return withoutOm;
    }
    if (groups.startsWith(u"DUALL"))
        return all;
    return groups.split(QLatin1Char('/'));
}

} // namespace

bool IsCodeDUHorsFR(const QString& code)
{
    return MatchCodeDU(code, QStringLiteral("DUOM/DUHO/DUFB/DUTF/DUDG/DULO/DUDB/DUCH/DUTA"));
}

bool MatchCodeDU(const QString& code, const QString& groups, const QString& month)
{
    for (const QString& group : duecodesExpand(groups)) {
        if (group.startsWith(u"DU") && duecodesInGroup(code, group, month))
            return true;
    }
    return false;
}

} // namespace kvb
