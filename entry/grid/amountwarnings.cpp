// The warnings of an amount on its account once it is valid: a client made debtor or settled while
// a linked consignation account still holds money, a client made debtor, an account whose
// oppositions the amount touches, or a reminder level the new balance makes pointless or
// leaves standing. They never refuse the amount.
#include "entry/grid/entrygrid.h"

#include "accounts/entries/cptbalances.h"
#include "accounts/oppositions/oppotexts.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "entry/grid/gridrows.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

bool EntryGrid::accountWarnings(size_t i, int column, double before)
{
    const PostingLine& line = Line(i);
    const double after = ParseSoldeText(panel_.accountBalance);
    const bool settledOrDebtor = after <= 0 && before >= 0;
    const bool client = line.colCpt.trimmed().startsWith(QLatin1String("41"));
    // A debtor balance is read from its text: only the debit/credit display ends it with "D".
    const bool debtorShown = panel_.accountBalance.trimmed().endsWith(u'D');
    if (client && (settledOrDebtor || (column == 1 && debtorShown))) {
        // A debit: any amount in one column; the debit alone in two; always from the credit cell.
        const bool debit = column == 2
            || (grid_.debitCredit ? ParseMt(line.colMt) != 0 && ParseMt(line.colMt2) == 0 : myValMt(i) != 0);
        if (debit && GetSolde4119Lies(line.numCpt, grid_.advanceMode) > 0) {
            const QString message = std::fabs(after) >= 0.005
                ? QStringLiteral("Le compte client devient débiteur alors qu'il existe un compte consigné lié non soldé.")
                : QStringLiteral("Le compte client est soldé alors qu'il existe un compte consigné lié non soldé.");
            if (column == 1)
                platform::ui::MsgBox(message, platform::ui::vbInformation, QStringLiteral("Attention !"));
            else
                platform::ui::MsgBox(message);
            SetFocus(i, EntryCell::Piece);
            return false;
        }
        if (column == 2 || (before >= 0 && after < 0)) {
            const QString name = panel_.accountAff.isEmpty() ? panel_.account
                                                             : panel_.account + QStringLiteral(" / ") + panel_.accountAff;
            if (platform::ui::MsgBox(QStringLiteral("Attention : le client ") + name + QStringLiteral(" devient débiteur de ")
                                         + QString::number(GridRound(std::fabs(after))) + QStringLiteral("€. ")
                                         + QStringLiteral("Confirmez-vous l'opération ?"),
                                     platform::ui::vbYesNo | platform::ui::vbInformation, QStringLiteral("Attention !"))
                != platform::ui::vbYes) {
                SetFocus(i, column == 1 ? EntryCell::Journal : EntryCell::Amount);
                return false;
            }
        }
        return true;
    }
    if (!panel_.opp.isEmpty()) {
        const double opposed = ParseMt(panel_.opp);
        if (myValMt(i) < 0 && opposed > 0 && opposed > after)
            platform::ui::MsgBox(QStringLiteral("Le solde du compte ne sera plus suffisant pour couvrir les oppositions !"),
                                 platform::ui::vbInformation, QStringLiteral("Attention !"));
        else if (platform::Val(ReadPref(Pref::AvertirSiOpposition)) == 1)
            platform::ui::MsgBox(QStringLiteral("Ce compte présente les oppositions ci-dessous :\r\r") + GetOppoListe(line.numCpt),
                                 platform::ui::vbInformation, QStringLiteral("Attention !"));
    } else if (panel_.reminderShown && line.iRelance > 0) {
        if (after >= 0) {
            if (platform::ui::MsgBox(QStringLiteral("Ce compte n'est plus débiteur. Voulez-vous supprimer son niveau de relance ?"),
                                     platform::ui::vbYesNo | platform::ui::vbInformation, QStringLiteral("Attention !"))
                == platform::ui::vbYes)
                Line(i).iRelance = 0;
        } else if (myValMt(i) > 0) {
            platform::ui::MsgBox(QStringLiteral("Malgré ce crédit, le compte reste débiteur !\rAjustez éventuellement son niveau "
                                                "de relance..."),
                                 platform::ui::vbInformation, QStringLiteral("Attention !"));
        }
    }
    return true;
}

} // namespace kvb
