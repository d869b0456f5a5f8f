/*
 * Finds the fee rate text of a due code by trying three sources in turn: the lot, its owner's CPT
 * row, then the general settings. The code is first reduced to a suffix, which picks the matching
 * rate in whichever source applies. A flag on the lot and another on the owner settle the source,
 * so a blank rate found there is returned blank and does not fall through to the next source.
 */
#include "rents/codes/feerates.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "rents/settings/rentsettings.h"

#include <array>

namespace kvb {

namespace {

// The codes that have a rate of their own, with the suffix of their rate fields; any other code
// takes "TOUT".
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 6> feeratesCodes{{
    {u"LO", u"LOYER"},
    {u"DB", u"DB"},
    {u"CH", u"CH"},
    {u"TA", u"TA"},
    {u"TFL", u"TFL"},
    {u"OM", u"OM"},
}};

QString feeratesSuffix(const QString& code)
{
    for (const auto& [name, suffix] : feeratesCodes) {
        if (code == QStringView(name))
            return QString::fromUtf16(suffix);
    }
    return QStringLiteral("TOUT");
}

QString feeratesGeneral(const QString& suffix)
{
    const RentSettings& s = RentParams();
    if (suffix == u"LOYER")
        return s.feeRent;
    if (suffix == u"DB")
        return s.feeTax;
    if (suffix == u"CH")
        return s.feeCharges;
    if (suffix == u"TA")
        return s.feeCrl;
    if (suffix == u"TFL")
        return s.feeLandTax;
    if (suffix == u"OM")
        return s.feeWaste;
    return s.feeAll;
}

QString feeratesOfLot(const QString& suffix, const FirstLot& lot)
{
    if (suffix == u"LOYER")
        return lot.honoLoyer;
    if (suffix == u"DB")
        return lot.honoDb;
    if (suffix == u"CH")
        return lot.honoCh;
    if (suffix == u"TA")
        return lot.honoTa;
    if (suffix == u"TFL")
        return lot.honoTfl;
    if (suffix == u"OM")
        return lot.honoOm;
    return lot.honoTout;
}

} // namespace

QString HonoRateOfLot(const QString& code, const FirstLot& lot)
{
    const QString suffix = feeratesSuffix(code);
    if (lot.hono != 0)
        return feeratesOfLot(suffix, lot);
    const QString field = QStringLiteral("PROP_HONO") + suffix;
    // A column name cannot be a bound parameter, so it is joined into the SQL; it is built from
    // the fixed suffixes, not from the caller's code. Code "CH" reads PROP_HONOCH.
    platform::db::Recordset owner = MainDb().OpenRecordset(
        QStringLiteral("SELECT PROP_HONO, ") + field + QStringLiteral(" FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot,
        {lot.numProp});
    if (owner.Eof())
        return {};
    const platform::Variant own = owner.Value(u"PROP_HONO");
    // Null, empty and zero all mean that the owner has no rates of its own.
    if (own.isNull() || own.isEmpty() || platform::CDbl(own) == 0)
        return feeratesGeneral(suffix);
    const platform::Variant rate = owner.Value(field);
    // A rate of 7.5 gives "7,5"; a Null rate gives blank text, not "0".
    return rate.isNull() || rate.isEmpty() ? QString() : QString::number(platform::CDbl(rate)).replace(u'.', u',');
}

QString GetTauxHonoBail(const QString& code, qint32 leaseNum)
{
    const std::optional<FirstLot> lot = ReadFirstLot(leaseNum);
    return lot ? HonoRateOfLot(code, *lot) : QString();
}

} // namespace kvb
