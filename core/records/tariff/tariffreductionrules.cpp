/*
 * Reads the reduction rules and their use from the main database through snapshot queries. The
 * tariff number selects the table prefix, so a rule number has meaning only together with its
 * millesime. The reduction total of a note comes from its fee lines instead, whatever the tariff.
 */
#include "core/records/tariff/tariffreductionrules.h"

#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffarticles.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The inner GROUP BY leaves one row per NUMJTX, so three rows of the same note count as 1. The
// table and field names go straight into the SQL text and must be fixed names; only the value is
// bound.
int CountDistinctNotes(const QString& table, const QString& field, int value)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT NUMJTX FROM %1 WHERE %2=? GROUP BY NUMJTX)").arg(table, field),
        platform::db::dbOpenSnapshot, {value});
    return platform::CLng(rs.Value(u"N"));
}

} // namespace

int GetRemModArticle(int article, int millesime, const QString& date)
{
    // Tested before the conversion, so that CDate meets only a text IsDate accepts.
    if (date.trimmed().isEmpty() || !platform::IsDate(date))
        return 0;
    const QString prefix = GetPrefixeRemiseSuivantMillesime(millesime);
    const platform::Variant day = platform::CDate(date);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT A.NUMREMMOD FROM %1REMMODART AS A INNER JOIN %1REMMOD AS R ON R.NUM=A.NUMREMMOD "
                       "WHERE A.NUMTAXENOT=? AND R.DTDEB<=? AND (R.DTFIN IS NULL OR R.DTFIN>=?) ORDER BY A.NUM")
            .arg(prefix),
        platform::db::dbOpenSnapshot, {article, day, day});
    int rule = 0;
    // Runs to the last row on purpose: the rows come in order of A.NUM, so with attachments 4 and
    // 9 both valid, the rule of 9 is returned.
    for (; !rs.Eof(); rs.MoveNext())
        rule = platform::CLng(rs.Value(u"NUMREMMOD"));
    return rule;
}

int CountTaxesRemMod(int rule, int millesime)
{
    return CountDistinctNotes(GetPrefixeRemiseSuivantMillesime(millesime) + QStringLiteral("REMOBLI"), QStringLiteral("NUMREMMOD"), rule);
}

int CountTaxesRemArticle(int article, int millesime)
{
    return CountDistinctNotes(GetPrefixeRemiseSuivantMillesime(millesime) + QStringLiteral("REMOBLI"), QStringLiteral("NUMTAXENOT"), article);
}

double SumTaxeRemiseLines(int note)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT LIKE '7096*' AND NOT CPT LIKE '70964*'"),
        platform::db::dbOpenSnapshot, {note});
    const platform::Variant total = rs.Value(u"TOT");
    // SUM over no lines still gives one row, holding null, which becomes 0 here.
    return total.isNull() ? 0.0 : platform::CDbl(total);
}

} // namespace kvb
