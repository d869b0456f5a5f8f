#include "fees/notecommands/feenoteprovision.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "fees/note/feetotals.h"

namespace kvb {

QString SetProvision(FeeNote& note, const QString& typed)
{
    // The box is narrower than the widest amount: the last fourteen characters of the format.
    const QString shown = FormatNum(ParseMt(typed), AmountFormat().right(14));
    const double provision = ParseMt(shown);
    if (provision != note.header.provision)
        note.header.modif = true;
    note.header.provision = provision;
    TotalGridGen(note);
    return shown;
}

} // namespace kvb
