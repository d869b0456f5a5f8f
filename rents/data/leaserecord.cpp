#include "rents/data/leaserecord.h"

#include "core/records/year/maindb.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/values/storage.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/rentdates.h"

#include <QHash>
#include <array>
#include <optional>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::DaoType;

struct RecordField {
    const char* name;
    DaoType type; // the field's type in its table, so that a row read natively reads as a recordset would
};

enum LeaseSlot {
    lNum, lNumProp, lNoBail, lTypeBail, lILibLoyer, lTypeIndice, lIndice, lLoyer, lLoyerAnt, lCh, lDb, lTaloc,
    lHonoLoc, lTypeDb, lTaxTout, lNini, lNonIndexableDg, lCaution, lChAutreDet, lDtIndex, lDtEntree, lDtFin,
    lDtAppel, lPeriodicite, lTerme, lAligneCivil, lAvisDecale, kLeaseSlots
};

constexpr RecordField kLeaseFields[kLeaseSlots] = {
    {"NUM", DaoType::Long},           {"NUMPROP", DaoType::Long},        {"NOBAIL", DaoType::Text},
    {"TYPEBAIL", DaoType::Integer},   {"ILIBLOYER", DaoType::Integer},   {"TYPEINDICE", DaoType::Integer},
    {"INDICE", DaoType::Text},        {"LOYER", DaoType::Double},        {"LOYERANT", DaoType::Double},
    {"CH", DaoType::Double},          {"DB", DaoType::Double},           {"TALOC", DaoType::Double},
    {"HONOLOC", DaoType::Double},     {"TYPEDB", DaoType::Integer},      {"TAXTOUT", DaoType::Integer},
    {"NINI", DaoType::Integer},       {"NONINDEXABLEDG", DaoType::Integer}, {"CAUTION", DaoType::Text},
    {"CHAUTREDET", DaoType::Memo},    {"DTINDEX", DaoType::Date},        {"DTENTREE", DaoType::Date},
    {"DTFIN", DaoType::Date},         {"DTAPPEL", DaoType::Date},        {"PERIODICITE", DaoType::Integer},
    {"TERME", DaoType::Integer},      {"ALIGNECIVIL", DaoType::Integer}, {"AVISDECALE", DaoType::Integer},
};

enum LotSlot {
    tNum, tNumProp, tDtAcheve, tHono, tGardeCh, tGardeDb, tHonoTout, tHonoLoyer, tHonoDb, tHonoCh, tHonoTa,
    tHonoTfl, tHonoOm, kLotSlots
};

constexpr RecordField kLotFields[kLotSlots] = {
    {"NUM", DaoType::Long},         {"NUMPROP", DaoType::Long},     {"DTACHEVE", DaoType::Date},
    {"HONO", DaoType::Integer},     {"GARDECH", DaoType::Integer},  {"GARDEDB", DaoType::Integer},
    {"HONOTOUT", DaoType::Double},  {"HONOLOYER", DaoType::Double}, {"HONODB", DaoType::Double},
    {"HONOCH", DaoType::Double},    {"HONOTA", DaoType::Double},    {"HONOTFL", DaoType::Double},
    {"HONOOM", DaoType::Double},
};

template <size_t N>
using RecordValues = std::array<Variant, N>;

// The fields from the row a recordset stands on; a field an older structure lacks reads Null.
template <size_t N>
RecordValues<N> leaserecordValues(const platform::db::Recordset& rs, const RecordField (&fields)[N])
{
    RecordValues<N> values;
    for (size_t i = 0; i < N; ++i)
        values[i] = rs.ValueOrNull(QLatin1StringView(fields[i].name));
    return values;
}

// The slot of each field by its name in capitals.
template <size_t N>
QHash<QByteArray, int> leaserecordSlots(const RecordField (&fields)[N])
{
    QHash<QByteArray, int> byName;
    for (size_t i = 0; i < N; ++i)
        byName.insert(QByteArray(fields[i].name), int(i));
    return byName;
}

// The statement that reads the fields, in slot order, of the row that the rest of it (from FROM
// on) finds, each name after the prefix.
template <size_t N>
QByteArray leaserecordSelect(const RecordField (&fields)[N], const char* prefix, const char* rest)
{
    QByteArray sql = "SELECT ";
    for (size_t i = 0; i < N; ++i)
        sql += (i ? ", " : "") + QByteArray(prefix) + fields[i].name;
    return sql + " " + rest;
}

// The whole row, its columns matched by name: a field an older structure lacks reads Null as
// from a recordset.
template <size_t N>
std::optional<RecordValues<N>> leaserecordWholeRow(const char* table, qint32 num, const RecordField (&fields)[N])
{
    const QHash<QByteArray, int> byName = leaserecordSlots(fields);
    const QByteArray sql = QByteArray("SELECT * FROM ") + table + " WHERE NUM=?1";
    platform::db::NativeStatement row(MainDb(), sql.constData());
    row.BindInteger(1, num);
    if (!row.Step())
        return std::nullopt;
    RecordValues<N> values;
    values.fill(Variant::Null());
    for (int c = 0; c < row.ColumnCount(); ++c) {
        const int slot = byName.value(QByteArray(row.ColumnName(c)).toUpper(), -1);
        if (slot >= 0)
            values[size_t(slot)] = row.Value(c, fields[slot].type);
    }
    return values;
}

// The fields of the row the select finds for the key, read by one kept statement; none when no
// row or a Null first field (the key of the row) comes. A structure from before one of the fields
// was added reads through the fallback.
template <size_t N, typename Fallback>
std::optional<RecordValues<N>> leaserecordRow(const QByteArray& sql, qint32 key, const RecordField (&fields)[N],
                                              Fallback fallback)
{
    std::optional<platform::db::NativeStatement> row;
    try {
        row.emplace(MainDb(), sql.constData());
    } catch (const platform::Error&) {
        return fallback();
    }
    row->BindInteger(1, key);
    if (!row->Step() || row->IsNull(0))
        return std::nullopt;
    RecordValues<N> values;
    for (size_t i = 0; i < N; ++i)
        values[i] = row->Value(int(i), fields[i].type);
    return values;
}

double leaserecordNumber(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : platform::CDbl(value);
}

int leaserecordCode(const Variant& value)
{
    return int(leaserecordNumber(value));
}

QString leaserecordText(const Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

// A stored rate as text: "" when Null, else the number as the rent parameters keep rates.
QString leaserecordRate(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : QString::number(platform::CDbl(value)).replace(u'.', u',');
}

LeaseRecord leaserecordLease(const RecordValues<kLeaseSlots>& v)
{
    LeaseRecord lease;
    lease.num = qint32(leaserecordNumber(v[lNum]));
    lease.numProp = qint32(leaserecordNumber(v[lNumProp]));
    lease.noBail = leaserecordText(v[lNoBail]);
    lease.typeBail = leaserecordCode(v[lTypeBail]);
    lease.iLibLoyer = leaserecordCode(v[lILibLoyer]);
    lease.typeIndice = leaserecordCode(v[lTypeIndice]);
    lease.indice = leaserecordText(v[lIndice]);
    lease.loyer = leaserecordNumber(v[lLoyer]);
    lease.loyerAnt = leaserecordNumber(v[lLoyerAnt]);
    lease.ch = leaserecordNumber(v[lCh]);
    lease.db = leaserecordNumber(v[lDb]);
    lease.taloc = leaserecordNumber(v[lTaloc]);
    lease.honoLoc = leaserecordNumber(v[lHonoLoc]);
    lease.typeDb = leaserecordCode(v[lTypeDb]);
    lease.taxTout = leaserecordCode(v[lTaxTout]);
    lease.nini = leaserecordCode(v[lNini]);
    lease.nonIndexableDg = leaserecordCode(v[lNonIndexableDg]);
    lease.caution = leaserecordText(v[lCaution]);
    lease.chAutreDet = leaserecordText(v[lChAutreDet]);
    lease.dtIndex = v[lDtIndex];
    lease.calendar = LeaseCalendarOf(LeaseCalendarValues{v[lDtEntree], v[lDtFin], v[lDtAppel], v[lPeriodicite],
                                                         v[lTerme], v[lAligneCivil], v[lAvisDecale]});
    return lease;
}

FirstLot leaserecordLot(const RecordValues<kLotSlots>& v)
{
    FirstLot lot;
    lot.num = qint32(leaserecordNumber(v[tNum]));
    lot.numProp = qint32(leaserecordNumber(v[tNumProp]));
    lot.dtAcheve = RentDateText(RentDateOf(v[tDtAcheve]));
    lot.hono = leaserecordCode(v[tHono]);
    lot.gardeCh = leaserecordCode(v[tGardeCh]);
    lot.gardeDb = leaserecordCode(v[tGardeDb]);
    lot.honoTout = leaserecordRate(v[tHonoTout]);
    lot.honoLoyer = leaserecordRate(v[tHonoLoyer]);
    lot.honoDb = leaserecordRate(v[tHonoDb]);
    lot.honoCh = leaserecordRate(v[tHonoCh]);
    lot.honoTa = leaserecordRate(v[tHonoTa]);
    lot.honoTfl = leaserecordRate(v[tHonoTfl]);
    lot.honoOm = leaserecordRate(v[tHonoOm]);
    return lot;
}

} // namespace

LeaseRecord LeaseRecordOf(const platform::db::Recordset& rs)
{
    return leaserecordLease(leaserecordValues(rs, kLeaseFields));
}

std::optional<LeaseRecord> ReadLease(qint32 num)
{
    // Every call of every lease reads one: a kept statement, not a Seek of the lease recordset.
    if (BailRs().isNothing())
        return std::nullopt;
    static const QByteArray select = leaserecordSelect(kLeaseFields, "", "FROM BAIL WHERE NUM=?1");
    const auto values =
        leaserecordRow(select, num, kLeaseFields, [num] { return leaserecordWholeRow("BAIL", num, kLeaseFields); });
    return values ? std::optional<LeaseRecord>(leaserecordLease(*values)) : std::nullopt;
}

std::optional<FirstLot> ReadFirstLot(qint32 leaseNum)
{
    // Every call of every lease reads it: the link of lowest NUM and its lot by one kept statement.
    // The lot's number is taken as a whole number, a Null one as 0, as it was read to look the lot up.
    if (LotRs().isNothing())
        return std::nullopt;
    static const QByteArray select =
        leaserecordSelect(kLotFields, "L.",
                          "FROM BAIL_LOT B LEFT JOIN LOT L ON L.NUM=IFNULL(CAST(B.NUMLOT AS INTEGER), 0) "
                          "WHERE B.NUMBAIL=?1 ORDER BY B.NUM LIMIT 1");
    const auto values = leaserecordRow(select, leaseNum, kLotFields, [leaseNum]() -> std::optional<RecordValues<kLotSlots>> {
        platform::db::NativeStatement first(MainDb(), "SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=?1 ORDER BY NUM LIMIT 1");
        first.BindInteger(1, leaseNum);
        if (!first.Step())
            return std::nullopt;
        return leaserecordWholeRow("LOT", first.IsNull(0) ? 0 : qint32(first.Number(0)), kLotFields);
    });
    return values ? std::optional<FirstLot>(leaserecordLot(*values)) : std::nullopt;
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
