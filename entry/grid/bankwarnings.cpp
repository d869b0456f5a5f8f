// The warnings of a valid amount on the line's journal: a debit that makes a bank or cash journal
// debtor, or that the bank may not cover given the movements of the last two days; and a
// consignation account moved in the DCN journal. They never refuse the amount.
#include "entry/grid/entrygrid.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "entry/grid/gridrows.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void EntryGrid::bankWarnings(size_t i, double journalBefore)
{
    if (myValMt(i) >= 0)
        return;
    const QString journal = Line(i).colJl.trimmed();
    platform::db::Recordset rs = GridCptByJournal(journal, "NCPT");
    const bool found = !rs.Eof();
    const QString ncpt = found ? GridText(rs, QStringLiteral("NCPT")) : QString();
    rs.Close();
    const bool bank = ncpt.startsWith(QLatin1String("51"));
    if (!found || (bank && bAvertBanque))
        return;
    if (!ncpt.startsWith(QLatin1String("530")) && !ncpt.startsWith(QLatin1String("542"))
        && !ncpt.startsWith(QLatin1String("544")) && !ncpt.startsWith(QLatin1String("512")))
        return;
    if (journalBefore >= 0 && ParseSoldeText(panel_.journalBalance) <= -0.01) {
        platform::ui::MsgBox(QStringLiteral("Le journal devient débiteur !"), platform::ui::vbInformation,
                             QStringLiteral("Attention !"));
        return;
    }
    if (!ncpt.startsWith(QLatin1String("512")))
        return;
    // The journal's lines up to two days before the accounting day, which the bank has seen. Lines
    // posted meanwhile are dated later, so one sum per journal serves the whole window (it runs over
    // the year's lines).
    auto known = bankSeen_.find(journal);
    if (known == bankSeen_.end()) {
        const QDate limit = ValueDate(ReadPref(Pref::DateComptable)).addDays(-2);
        known = bankSeen_
                    .emplace(journal, GridSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMJRL=? AND DATE<=?"),
                                              {qint32(platform::Val(journal)), limit}))
                    .first;
    }
    const double passed = known->second;
    if (myValMt(i) + passed <= -0.01) {
        platform::ui::MsgBox(QStringLiteral("Compte tenu des délais bancaires et des mouvements passés depuis 2 jours, il est "
                                            "possible que votre solde en banque ne soit pas suffisant pour couvrir cette "
                                            "dépense !"),
                             platform::ui::vbInformation, QStringLiteral("Attention !"));
        bAvertBanque = true;
    }
}

void EntryGrid::dcnWarning(size_t i)
{
    const PostingLine& line = Line(i);
    const QString journal = line.colJl.trimmed();
    if (line.colCpt.trimmed().startsWith(QLatin1String("4119-"))
        && platform::Val(journal) == platform::Val(ReadPref(Pref::JlCdcDcn)))
        platform::ui::MsgBox(QStringLiteral("Vous mouvementez un compte 4119 avec le journal ") + journal
                                 + QStringLiteral(" !"),
                             platform::ui::vbOKOnly | platform::ui::vbQuestion, QStringLiteral("Attention"));
}

} // namespace kvb
