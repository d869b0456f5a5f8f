/*
 * Decides whether an owner-account line is kept back, from its code and its lot's two flags, and
 * sums the lines that are. The single-line test queries the lot while the row test takes flags
 * already read, and both end in the same rule, so they must go on feeding it the same way. The sum
 * runs the row test over one joined query.
 */
#include "rents/codes/keepback.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/leases/duecodes.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

struct KeepFlags {
    bool found = false;
    bool charges = false; // GARDECH 0
    bool taxes = false;   // GARDEDB 0
};

QString keepbackCode(QString code)
{
    // The comparisons with "RSV", "CP" and "TXP" are exact, so a code padded with a tab would
    // otherwise miss them.
    while (code.endsWith(QLatin1Char('\t')))
        code.chop(1);
    return code;
}

bool keepbackIsCharge(const QString& code)
{
    return code == u"CP" || code.startsWith(u"CP.") || code.startsWith(u"PCC") || MatchCodeDU(code, QStringLiteral("DUCH"));
}

bool keepbackIsTax(const QString& code)
{
    return code == u"TXP" || MatchCodeDU(code, QStringLiteral("DUDB"));
}

bool keepbackKept(const QString& rawCode, const KeepFlags& lot)
{
    const QString code = keepbackCode(rawCode);
    // Tested before the lot, so a reserve is kept even when its lot does not exist.
    if (code == u"RSV")
        return true;
    if (!lot.found)
        return false;
    if (keepbackIsCharge(code))
        return lot.charges;
    if (keepbackIsTax(code))
        return lot.taxes;
    return false;
}

double keepbackNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : platform::CDbl(value);
}

int keepbackFlag(const platform::Variant& value)
{
    return int(keepbackNumber(value));
}

KeepFlags keepbackLot(qint32 lotNum)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT GARDECH, GARDEDB FROM LOT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {lotNum});
    KeepFlags flags;
    // The stored flags are inverted here: 0 means keep. A Null flag reads as 0 and so keeps as
    // well.
    if (!rs.Eof())
        flags = {true, keepbackFlag(rs.Value(u"GARDECH")) == 0, keepbackFlag(rs.Value(u"GARDEDB")) == 0};
    rs.Close();
    return flags;
}

} // namespace

bool IsMtAGarder(const QString& code, qint32 lotNum)
{
    // A reserve does not depend on its lot, so the query is skipped for it.
    return keepbackKept(code, keepbackCode(code) == u"RSV" ? KeepFlags{} : keepbackLot(lotNum));
}

bool IsMtAGarderRow(const platform::Variant& code, const platform::Variant& lotNum, const platform::Variant& gardech,
                    const platform::Variant& gardedb)
{
    // An unmatched join leaves Null flags, which read as "keep"; the Null lot number is what stops
    // them from counting.
    const KeepFlags lot{!lotNum.isNull(), keepbackFlag(gardech) == 0, keepbackFlag(gardedb) == 0};
    return keepbackKept(code.isNull() ? QString() : platform::CStr(code), lot);
}

double SumMtAGarder(qint32 ownerNum, qint32 entryNum)
{
    // One read of the account's lines joined to their lot's keep-back flags.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.MT, ECR.DEV, ECR.CODELF, LOT.NUM AS LOTNUM, LOT.GARDECH, LOT.GARDEDB FROM ECR "
                       "LEFT JOIN LOT ON LOT.NUM=ECR.NUMLF WHERE ECR.NUMCPT=? AND ECR.NUM<=?"),
        platform::db::dbOpenForwardOnly, {ownerNum, entryNum});
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!IsMtAGarderRow(rs.Value(u"CODELF"), rs.Value(u"LOTNUM"), rs.Value(u"GARDECH"), rs.Value(u"GARDEDB")))
            continue;
        double amount = keepbackNumber(rs.Value(u"MT"));
        // Converted before it is added, so that the total stays in one currency.
        if (keepbackFlag(rs.Value(u"DEV")) == 1)
            amount = OtherCurrencyToBooks(amount);
        total += amount;
    }
    rs.Close();
    return RoundMtFormat(total, 0);
}

} // namespace kvb
