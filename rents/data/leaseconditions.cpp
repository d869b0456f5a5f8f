#include "rents/data/leaseconditions.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/chargedetail.h"
#include "rents/data/leasecodes.h"
#include "rents/data/rentdates.h"
#include "rents/declaration/additionaltax.h"
#include "rents/settings/rentsettings.h"

#include <algorithm>

namespace kvb {

namespace {

double leaseconditionsNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : platform::CDbl(value);
}

// The detail's lines with each amount scaled, in the amount format; lines that come to zero go.
QList<ChargeDetailLine> leaseconditionsScaled(const QString& detail, double factor)
{
    QList<ChargeDetailLine> kept;
    for (ChargeDetailLine line : ReadChargeDetail(detail)) {
        const QString amount = FormatNum(ParseMt(line.amount) * factor, AmountFormat());
        if (ParseMt(amount) == 0)
            continue;
        line.amount = amount;
        kept << line;
    }
    return kept;
}

} // namespace

LeaseConditions ConditionGet(const QList<qint32>& lots, int periodicite)
{
    const double perYear = PeriodsPerYear(periodicite);
    LeaseConditions c;
    double rents = 0;
    double charges = 0;
    QList<ChargeDetailLine> detail;
    bool firstFound = false;
    for (qsizetype i = 0; i < lots.size(); ++i) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT LOYER, CH, TYPEDB, DB, TAXTOUT, TALOC, DTACHEVE, CHAUTREDET FROM LOT WHERE NUM=?"),
            platform::db::dbOpenSnapshot, {lots.at(i)});
        if (rs.Eof())
            continue;
        rents += leaseconditionsNumber(rs.Value(u"LOYER"));
        charges += leaseconditionsNumber(rs.Value(u"CH"));
        const platform::Variant text = rs.Value(u"CHAUTREDET");
        detail += leaseconditionsScaled(text.isNull() ? QString() : platform::CStr(text), 1 / perYear);
        if (i == 0) {
            firstFound = true;
            c.typeDb = int(leaseconditionsNumber(rs.Value(u"TYPEDB")));
            c.db = leaseconditionsNumber(rs.Value(u"DB"));
            c.taxTout = int(leaseconditionsNumber(rs.Value(u"TAXTOUT")));
            c.taloc = leaseconditionsNumber(rs.Value(u"TALOC"));
            c.crlRate = GetTauxTA(c.typeDb, RentDateText(RentDateOf(rs.Value(u"DTACHEVE"))), 0);
        }
        rs.Close();
    }
    if (!firstFound)
        c.typeDb = 0;
    if (c.typeDb == 0)
        c.db = RentParams().dutyRate;
    else if (c.typeDb == 1)
        c.db = RentParams().vatRate;
    c.chAutreDet = WriteChargeDetail(detail);
    c.chAutre = SumChargeDetail(c.chAutreDet);
    c.loyer = RoundMtFormat(rents / perYear, 0);
    c.ch = RoundMtFormat(charges / perYear, 0);
    return c;
}

void ConditionPut(qint32 leaseNum, const QList<qint32>& gridLots, const LeaseConditions& lease, int periodicite)
{
    const double perYear = PeriodsPerYear(periodicite);
    const qsizetype holding = std::count_if(gridLots.begin(), gridLots.end(), [](qint32 lot) { return lot != 0; });
    platform::db::RunInTransaction([&] {
        for (qint32 lot : gridLots) {
            if (lot != 0)
                MainDb().Execute(QStringLiteral("UPDATE LOT SET NUMBAIL=? WHERE NUM=?"), {leaseNum, lot});
        }
        if (holding != 1 || gridLots.isEmpty() || gridLots.first() == 0)
            return;
        const QString detail = WriteChargeDetail(leaseconditionsScaled(lease.chAutreDet, perYear));
        MainDb().Execute(QStringLiteral("UPDATE LOT SET LOYER=?, TYPEDB=?, DB=?, TAXTOUT=?, CH=?, TALOC=?, CHAUTREDET=?, "
                                        "CHAUTRE=? WHERE NUM=?"),
                         {RoundMtFormat(lease.loyer * perYear, 0), lease.typeDb, lease.typeDb == 2 ? lease.db : 0.0,
                          lease.taxTout, RoundMtFormat(lease.ch * perYear, 0), lease.taloc,
                          detail.isEmpty() ? platform::Variant::Null() : platform::Variant(detail),
                          SumChargeDetail(detail), gridLots.first()});
    });
}

} // namespace kvb
