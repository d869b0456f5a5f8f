#include "rents/data/leaserecord.h"

#include "core/records/maindb.h"
#include "platform/db/nativestatement.h"
#include "platform/vb/conversions.h"
#include "rents/data/rentdates.h"

namespace kvb {

namespace {

using platform::Variant;

Variant leaserecordValue(const platform::db::Recordset& rs, const QString& field)
{
    return rs.ValueOrNull(field);
}

double leaserecordNumber(const platform::db::Recordset& rs, const QString& field)
{
    const Variant value = leaserecordValue(rs, field);
    return value.isNull() || value.isEmpty() ? 0 : platform::CDbl(value);
}

int leaserecordCode(const platform::db::Recordset& rs, const QString& field)
{
    return int(leaserecordNumber(rs, field));
}

QString leaserecordText(const platform::db::Recordset& rs, const QString& field)
{
    const Variant value = leaserecordValue(rs, field);
    return value.isNull() ? QString() : platform::CStr(value);
}

// A stored rate as text: "" when Null, else the number as the rent parameters keep rates.
QString leaserecordRate(const platform::db::Recordset& rs, const QString& field)
{
    const Variant value = leaserecordValue(rs, field);
    return value.isNull() || value.isEmpty() ? QString() : QString::number(platform::CDbl(value)).replace(u'.', u',');
}

FirstLot leaserecordLot(const platform::db::Recordset& rs)
{
    FirstLot lot;
    lot.num = qint32(leaserecordNumber(rs, QStringLiteral("NUM")));
    lot.numProp = qint32(leaserecordNumber(rs, QStringLiteral("NUMPROP")));
    lot.dtAcheve = RentDateText(RentDateOf(leaserecordValue(rs, QStringLiteral("DTACHEVE"))));
    lot.hono = leaserecordCode(rs, QStringLiteral("HONO"));
    lot.gardeCh = leaserecordCode(rs, QStringLiteral("GARDECH"));
    lot.gardeDb = leaserecordCode(rs, QStringLiteral("GARDEDB"));
    lot.honoTout = leaserecordRate(rs, QStringLiteral("HONOTOUT"));
    lot.honoLoyer = leaserecordRate(rs, QStringLiteral("HONOLOYER"));
    lot.honoDb = leaserecordRate(rs, QStringLiteral("HONODB"));
    lot.honoCh = leaserecordRate(rs, QStringLiteral("HONOCH"));
    lot.honoTa = leaserecordRate(rs, QStringLiteral("HONOTA"));
    lot.honoTfl = leaserecordRate(rs, QStringLiteral("HONOTFL"));
    lot.honoOm = leaserecordRate(rs, QStringLiteral("HONOOM"));
    return lot;
}

} // namespace

LeaseRecord LeaseRecordOf(const platform::db::Recordset& rs)
{
    LeaseRecord lease;
    lease.num = qint32(leaserecordNumber(rs, QStringLiteral("NUM")));
    lease.numProp = qint32(leaserecordNumber(rs, QStringLiteral("NUMPROP")));
    lease.noBail = leaserecordText(rs, QStringLiteral("NOBAIL"));
    lease.typeBail = leaserecordCode(rs, QStringLiteral("TYPEBAIL"));
    lease.iLibLoyer = leaserecordCode(rs, QStringLiteral("ILIBLOYER"));
    lease.typeIndice = leaserecordCode(rs, QStringLiteral("TYPEINDICE"));
    lease.indice = leaserecordText(rs, QStringLiteral("INDICE"));
    lease.loyer = leaserecordNumber(rs, QStringLiteral("LOYER"));
    lease.loyerAnt = leaserecordNumber(rs, QStringLiteral("LOYERANT"));
    lease.ch = leaserecordNumber(rs, QStringLiteral("CH"));
    lease.db = leaserecordNumber(rs, QStringLiteral("DB"));
    lease.taloc = leaserecordNumber(rs, QStringLiteral("TALOC"));
    lease.honoLoc = leaserecordNumber(rs, QStringLiteral("HONOLOC"));
    lease.typeDb = leaserecordCode(rs, QStringLiteral("TYPEDB"));
    lease.taxTout = leaserecordCode(rs, QStringLiteral("TAXTOUT"));
    lease.nini = leaserecordCode(rs, QStringLiteral("NINI"));
    lease.nonIndexableDg = leaserecordCode(rs, QStringLiteral("NONINDEXABLEDG"));
    lease.caution = leaserecordText(rs, QStringLiteral("CAUTION"));
    lease.chAutreDet = leaserecordText(rs, QStringLiteral("CHAUTREDET"));
    lease.dtIndex = leaserecordValue(rs, QStringLiteral("DTINDEX"));
    lease.calendar = LeaseCalendarOf(rs);
    return lease;
}

std::optional<LeaseRecord> ReadLease(qint32 num)
{
    platform::db::Recordset bail = BailRs();
    if (!SeekByNum(bail, num))
        return std::nullopt;
    return LeaseRecordOf(bail);
}

std::optional<FirstLot> ReadFirstLot(qint32 leaseNum)
{
    // Every call of every lease reads it: one kept statement, not a recordset opened each time.
    platform::db::NativeStatement first(MainDb(), "SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=?1 ORDER BY NUM LIMIT 1");
    first.BindInteger(1, leaseNum);
    if (!first.Step())
        return std::nullopt;
    const qint32 lotNum = first.IsNull(0) ? 0 : qint32(first.Number(0));
    return ReadLot(lotNum);
}

std::optional<FirstLot> ReadLot(qint32 lotNum)
{
    platform::db::Recordset lot = LotRs();
    if (!SeekByNum(lot, lotNum))
        return std::nullopt;
    return leaserecordLot(lot);
}

bool SeekByNum(platform::db::Recordset rs, qint32 num)
{
    if (rs.isNothing())
        return false;
    if (rs.Index() != u"NUM")
        rs.SetIndex(QStringLiteral("NUM"));
    rs.Seek(QStringLiteral("="), {num});
    return !rs.NoMatch();
}

} // namespace kvb
