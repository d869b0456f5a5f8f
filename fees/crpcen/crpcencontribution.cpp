/*
 * Computes a contribution as a base times a rate, the base being a signed sum over account roots.
 * CrpcenRootsBase parses the root list and gets each root's sum through a callback, so the parsing
 * knows nothing of recordsets; CrpcenBase supplies a callback that scans the lines.
 */
#include "fees/crpcen/crpcencontribution.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/tariff/tariffvariables.h"
#include "entry/feeaccounts/crpcenroots.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double crpcencontributionSum(platform::db::Recordset& lines, const QString& root)
{
    double sum = 0;
    // Rewinds each time because the scan for the previous root left the rows at their end.
    for (lines.MoveFirst(); !lines.Eof(); lines.MoveNext()) {
        if (ValueText(lines.Value(u"CPT")).startsWith(root))
            sum += ValueNumber(lines.Value(u"MT"));
    }
    return sum;
}

} // namespace

double CrpRate(const QString& date)
{
    return ParseMt(ResolveTariffVariable(QStringLiteral("CRP"), date));
}

double CrpcenRootsBase(const QString& roots, const std::function<double(const QString& root)>& sumOfRoot)
{
    QString rest = roots.trimmed();
    QChar sign = QLatin1Char('+');
    double base = 0;
    while (!rest.isEmpty()) {
        qsizetype digits = 0;
        // For "706-706205" the first pass reads 706 and the second, with "-", 706205. Lines of 100
        // on 706100 and 40 on 706205 give 140 - 40 = 100.
        while (digits < rest.size() && rest[digits].isDigit())
            ++digits;
        const QString root = rest.left(digits);
        rest = rest.mid(digits).trimmed();
        const double part = sumOfRoot(root);
        if (sign == QLatin1Char('+'))
            base += part;
        else if (sign == QLatin1Char('-'))
            base -= part;
        // Consumes one character whatever it is, so the loop ends on malformed lists too; a
        // separator at the very end has no effect.
        sign = rest.isEmpty() ? QChar() : rest[0];
        rest = rest.mid(1).trimmed();
    }
    return base;
}

double CrpcenBase(platform::db::Recordset lines, const QString& roots)
{
    return CrpcenRootsBase(roots, [&lines](const QString& root) { return crpcencontributionSum(lines, root); });
}

double CalcCotisCRPCEN(platform::db::Recordset lines)
{
    // Tested before the sums, which start by moving to the first row.
    if (lines.Bof() && lines.Eof())
        return 0;
    const QString roots = GetRacinesCRPCEN();
    const double rate = CrpRate(ReadPref(Pref::DateComptable).trimmed());
    if (rate <= 0 || roots.isEmpty())
        return 0;
    return RoundMtFormat(CrpcenBase(lines, roots) * rate, 0);
}

} // namespace kvb
