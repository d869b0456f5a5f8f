/*
 * Picks the colour of a list row and formats its number, from the passed values alone.
 */
#include "accounts/layout/cptlistrows.h"

#include "core/bank/transfers/cdccpttype.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

CptListRowStyle ConsignmentListRowStyle(const ConsignmentListFields& fields, double newDoPeriod)
{
    // One sign of a move is enough; an account not found has none, so it can still turn navy.
    const bool moved = fields.found
                       && (fields.nvDo != 0 || GetCdcCptType(fields.cdcRef.toUpper()) == QLatin1String("NV")
                           || platform::IsDate(fields.migrationDate));
    CptListRowStyle style = CptListRowStyle::Positif;
    if (!moved && newDoPeriod > 0)
        style = CptListRowStyle::Bleu;
    // Tested last, so that grey replaces navy.
    if (fields.found && (platform::IsDate(fields.consiCloture) || fields.closaisie == 1))
        style = CptListRowStyle::Clo;
    return style;
}

QString CptListNumberText(const QString& ncpt, bool rentWindow)
{
    if (!rentWindow)
        return ncpt;
    const QString digits = ncpt.trimmed();
    // 458 gives 000458, and 12345678 gives 345678.
    return digits.length() > 6 ? digits.right(6) : digits.rightJustified(6, u'0');
}

} // namespace kvb
