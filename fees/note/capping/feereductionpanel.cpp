/*
 * Finds out whether a note's proportional lines call for a reduction and sets the flag and the
 * message that say so. MaintainRemEmol asks feereductionDue for the sum over the lines and shows
 * the panel when it is above 0. Table checks, rules and rule texts go through function-level memos
 * shared by all notes, so each key must hold every value its lookup depends on.
 */
#include "fees/note/capping/feereductionpanel.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffmemo.h"
#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/records/tariff/tariffreductionrules.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The note is recomputed at every cell: within one recompute the rules are read once.
int feereductionRule(int article, int millesime, const QString& date)
{
    static TariffMemo<int> memo;
    return memo.Get(QStringLiteral("%1#%2#%3").arg(millesime).arg(article).arg(date),
                    [&] { return GetRemModArticle(article, millesime, date); });
}

QString feereductionRuleText(int rule, int millesime)
{
    // The article is not in the key because the text is read from the rule and the tariff alone;
    // articles under the same rule share one entry.
    static TariffMemo<QString> memo;
    return memo.Get(QStringLiteral("%1#%2").arg(millesime).arg(rule), [&] { return GetRemModRuleText(rule, millesime); });
}

// A tariff whose rule tables were never made has no rule.
bool feereductionHasRules(int millesime)
{
    static TariffMemo<bool> memo;
    return memo.Get(QString::number(millesime), [millesime] {
        const QString prefix = GetPrefixeRemiseSuivantMillesime(millesime);
        return TableExists(prefix + QStringLiteral("REMMODART")) && TableExists(prefix + QStringLiteral("REMMOD")) &&
               TableExists(prefix + QStringLiteral("REMMODTAUX"));
    });
}

double feereductionDue(const FeeNote& note)
{
    const int millesime = note.header.millesime;
    // Tariff 0 and a tariff lacking one of the three tables end here, before any rule is looked
    // up.
    if (millesime == 0 || !feereductionHasRules(millesime))
        return 0;
    double due = 0;
    for (int r = 1; r <= note.RowCount(); ++r) {
        const int article = static_cast<int>(platform::Val(note.Cell(r, FeeCol::Serie)));
        // A blank series reads as 0 and is skipped. That covers a capping line as
        // CalculEcretement2 inserts it: its account starts with 7062, but no article is written to
        // it.
        if (!note.Cell(r, FeeCol::Compte).startsWith(u"7062") || article <= 0)
            continue;
        const int rule = feereductionRule(article, millesime, note.header.deedDate);
        if (rule == 0)
            continue;
        due += CalcRemiseTranches(ParseMt(note.Cell(r, FeeCol::Qte)), article, millesime, feereductionRuleText(rule, millesime),
                                  true, -1)
                   .reduction;
    }
    return due;
}

} // namespace

void MaintainRemEmol(FeeNote& note)
{
    // The flag drops even when the lines are not loaded, while the panel is only touched further
    // down.
    note.header.remObli = false;
    if (!note.header.lignesChargees)
        return;
    note.header.remObli = feereductionDue(note) > 0;
    note.reduction.visible = note.header.remObli;
    note.reduction.message = note.header.remObli
        ? QStringLiteral("Cette taxe doit faire l'objet d'une remise, via le volet 'Taxes liées'.")
        : QString();
}

} // namespace kvb
