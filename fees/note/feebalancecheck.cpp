/*
 * Warns when the new balance of a note's client account crosses from zero or above to below zero,
 * using the balance remembered from the previous call.
 */
#include "fees/note/feebalancecheck.h"

#include "accounts/entries/cptbalances.h"
#include "core/amounts/amounts.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

void VerifSolde(FeeNote& note, bool alert)
{
    FeeNoteHeader& h = note.header;
    const double newBalance = ParseSoldeText(note.totals.newBalanceText);
    if (!h.sansAlerteSolde && alert && newBalance < 0 && h.nouveauSoldePrec >= 0 && h.soldeActuel >= 0) {
        platform::ui::MsgBox(h.numKVB > 0 && GetSolde4119Lies(h.numKVB, false) > 0
                                 ? QStringLiteral("Le compte client devient débiteur alors qu'il existe un compte consigné lié non soldé.")
                                 : QStringLiteral("Le compte client devient débiteur !"),
                             platform::ui::vbExclamation, QStringLiteral("Attention !"));
    }
    // Stored even when no warning was allowed. Going from 50 to -30 can warn; a following call at
    // -40 finds -30 here and stays silent.
    h.nouveauSoldePrec = newBalance;
}

} // namespace kvb
