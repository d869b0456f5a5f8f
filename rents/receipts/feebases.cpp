#include "rents/receipts/feebases.h"

#include "core/amounts/amounts.h"
#include "core/leases/duecodes.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/codes/feerates.h"

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

FeeRate feebasesRate(const QString& text)
{
    return {text, ParseMt(text)};
}

} // namespace

int RentFeeFamily(const QString& code)
{
    static const char* const families[] = {"DULO", "DUCH", "DUDB", "DUTA", "DUTF", "DUOM"};
    for (int family = 0; family < FamilyCount; ++family)
        if (MatchCodeDU(code, QString::fromLatin1(families[family])))
            return family;
    return -1;
}

int FarmFeeFamily(const QString& code)
{
    const QString upper = code.toUpper();
    if (upper.startsWith(u'F'))
        return FamilyRent;
    if (upper.startsWith(QStringLiteral("TVA")) || upper.startsWith(QStringLiteral("DB")))
        return FamilyCharges; // the farm duty takes the second rate
    if (upper.startsWith(u'T'))
        return FamilyDuty;
    if (upper.startsWith(u'H'))
        return FamilyAdditionalTax;
    return -1;
}

std::vector<FeeGroup> GroupFeeBases(const FeeBases& bases, const std::array<FeeRate, FamilyCount>& rates, const FeeRate& overall)
{
    if (overall.value >= 0.01)
        return {{overall, bases.total}};
    std::vector<FeeGroup> groups;
    for (int family = 0; family < FamilyCount; ++family) {
        const double base = bases.bases[family];
        const FeeRate& rate = rates[family];
        if (std::abs(base) < 0.01 || rate.value < 0.01)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const FeeGroup& g) { return g.rate.value == rate.value; });
        if (group == groups.end())
            groups.push_back({rate, base});
        else
            group->base += base;
    }
    return groups;
}

std::array<FeeRate, FamilyCount> RentFeeRates(qint32 lease, FeeRate& overall)
{
    static const char* const codes[] = {"LO", "CH", "DB", "TA", "TFL", "OM"};
    std::array<FeeRate, FamilyCount> rates;
    for (int family = 0; family < FamilyCount; ++family)
        rates[family] = feebasesRate(GetTauxHonoBail(QString::fromLatin1(codes[family]), lease));
    overall = feebasesRate(GetTauxHonoBail(QString(), lease));
    return rates;
}

std::array<FeeRate, FamilyCount> FarmFeeRates(qint32 owner)
{
    // Rent, duty, taxes, fees: the farm parameters ("Taux sur fermages", "sur DB", "sur Impots",
    // "sur honoraires"), or the owner's own rates in the fields the farm window keeps them in.
    std::array<FeeRate, FamilyCount> rates;
    const Pref parameters[] = {Pref(106), Pref(107), Pref(108), Pref(109)};
    for (int family = 0; family < 4; ++family)
        rates[family] = feebasesRate(ReadPref(parameters[family]));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT PROP_HONO, PROP_HONOLOYER, PROP_HONOCH, PROP_HONODB, PROP_HONOTA FROM CPT WHERE NUM=?"),
        platform::db::dbOpenSnapshot, {owner});
    if (!rs.Eof() && !rs.Value(u"PROP_HONO").isNull() && platform::CDbl(rs.Value(u"PROP_HONO")) > 0) {
        const char* const fields[] = {"PROP_HONOLOYER", "PROP_HONOCH", "PROP_HONODB", "PROP_HONOTA"};
        for (int family = 0; family < 4; ++family) {
            const platform::Variant value = rs.Value(QString::fromLatin1(fields[family]));
            rates[family] = feebasesRate(value.isNull() ? QString() : platform::CStr(value));
        }
    }
    rs.Close();
    return rates;
}

std::vector<double> CoOwnerAmounts(double amount, const std::vector<double>& shares)
{
    if (shares.size() <= 1)
        return {amount};
    std::vector<double> amounts;
    double given = 0;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        amounts.push_back(RoundMtFormat(amount * shares[i], 0));
        given += amounts.back();
    }
    amounts.push_back(RoundMtFormat(amount - given, 0));
    return amounts;
}

} // namespace kvb
