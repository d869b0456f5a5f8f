#include "core/leases/duecodes.h"

#include <QStringList>

namespace kvb {

namespace {

// The (up to) two characters after the prefix name a month, "00" to "12" compared as text.
bool duecodesMonthText(QStringView rest)
{
    const QStringView month = rest.left(2);
    return !month.isEmpty() && month.compare(u"00") >= 0 && month.compare(u"12") <= 0;
}

// The code is prefix followed by a month (which, with a month filter, must begin with it).
bool duecodesPrefixMonth(const QString& code, QStringView prefix, const QString& month)
{
    if (!code.startsWith(prefix))
        return false;
    const QStringView rest = QStringView(code).mid(prefix.size());
    return duecodesMonthText(rest) && (month.isEmpty() || rest.startsWith(month));
}

// The code is exactly prefix, or prefix followed by a month.
bool duecodesBareOrMonth(const QString& code, QStringView prefix, const QString& month)
{
    return (code == prefix && month.isEmpty()) || duecodesPrefixMonth(code, prefix, month);
}

bool duecodesInGroup(const QString& code, const QString& group, const QString& month)
{
    if (group == u"DUFR")
        return duecodesPrefixMonth(code, u"FR", QString());
    if (group == u"DUDG")
        return code == u"DG";
    if (group == u"DUTF")
        return duecodesBareOrMonth(code, u"TFL", month);
    if (group == u"DUOM")
        return duecodesBareOrMonth(code, u"OM", month);
    if (group == u"DUFB")
        return code == u"FB" || code == u"TL";
    if (group == u"DUHO")
        return duecodesPrefixMonth(code, u"H", month);
    if (group == u"DULO")
        return duecodesPrefixMonth(code, u"L", month);
    if (group == u"DUDB")
        return duecodesPrefixMonth(code, u"DB", month) || duecodesPrefixMonth(code, u"T", month)
            || duecodesPrefixMonth(code, u"TVA", month);
    if (group == u"DUTA")
        return duecodesPrefixMonth(code, u"TA", month);
    if (group == u"DUCH")
        return duecodesPrefixMonth(code, u"C", month) || duecodesPrefixMonth(code, u"CL", month)
            || duecodesPrefixMonth(code, u"RL", month)
            || (code.startsWith(u"RC") && (month.isEmpty() || QStringView(code).mid(2).startsWith(month)));
    return false;
}

QStringList duecodesExpand(const QString& groups)
{
    static const QStringList all = {u"DUFR"_qs, u"DUDG"_qs, u"DUTF"_qs, u"DUOM"_qs, u"DUFB"_qs,
                                    u"DUHO"_qs, u"DULO"_qs, u"DUDB"_qs, u"DUTA"_qs, u"DUCH"_qs};
    if (groups.size() > 8 && groups.left(9) == u"DUALL_IMP") {
        QStringList withoutOm = all;
        withoutOm.removeAll(u"DUOM"_qs);
        return withoutOm;
    }
    if (groups.left(5) == u"DUALL")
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
