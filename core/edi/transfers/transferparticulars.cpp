/*
 * Pairs the filled payment details with the names of their VIREMENTS fields, in the fixed order of
 * one table.
 */
#include "core/edi/transfers/transferparticulars.h"

#include "core/records/prefs/prefs.h"

namespace kvb {

std::vector<std::pair<QString, QString>> TransferParticulars(const PaymentDetails& details)
{
    std::vector<std::pair<QString, QString>> fields;
    if (ReadPref(Pref::VersionCdcnetEdi) < QLatin1String("9.0"))
        return fields;
    // The table only points into details, which outlives it; a value is taken over once it proves
    // not to be empty.
    const std::pair<const char*, const QString*> all[] = {
        {"CODETYPEPMT", &details.paymentTypeCode},  {"CODENATPMT", &details.paymentNatureCode},
        {"LIBTYPEPMT", &details.paymentTypeLabel},  {"LIBNATPMT", &details.paymentNatureLabel},
        {"NOMDOINI", &details.orderingParty},       {"NOMBENEFULT", &details.ultimateBeneficiary}};
    for (const auto& [field, value] : all) {
        if (!value->isEmpty())
            fields.emplace_back(QLatin1String(field), *value);
    }
    return fields;
}

} // namespace kvb
