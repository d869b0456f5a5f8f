#include "fees/notecommands/feenoteprovision.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "fees/note/feetotals.h"

namespace kvb {

QString ProvisionFormat()
{
    return AmountFormat().right(14);
}

QString SetProvision(FeeNote& note, const QString& typed)
{
    const QString shown = FormatNum(ParseMt(typed), ProvisionFormat());
    const double provision = ParseMt(shown);
    if (provision != note.header.provision)
        note.header.modif = true;
    note.header.provision = provision;
    TotalGridGen(note);
    return shown;
}

} // namespace kvb
