/*
 * Answers both country look-ups with one parameterised query on table PAYS, where the two public
 * functions differ only in which column is the key and which is returned. The database handle is
 * fetched anew for each call, so a database set later is picked up by the next look-up.
 */
#include "core/places/payscodes.h"

#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The field of the first PAYS row whose key field holds the value.
QString payscodesLookup(const QString& keyField, const QString& value, const QString& field)
{
    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return QString();
    // Column names cannot be bound as parameters, so keyField is joined into the SQL and has to be
    // a fixed column name, while value is bound.
    const platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM PAYS WHERE ") + keyField + QStringLiteral("=?"), platform::db::dbOpenSnapshot, {value});
    return rs.Eof() ? QString() : platform::CStr(GetField(rs, field));
}

} // namespace

// The name is matched as given, with no trimming or removal of a bracketed remark as GetPaysInsee
// does.
QString GetPaysIso(const QString& name)
{
    return payscodesLookup(QStringLiteral("PAYS"), name, QStringLiteral("ISO"));
}

QString GetPaysFromInsee(const QString& code)
{
    return payscodesLookup(QStringLiteral("INSEE"), code, QStringLiteral("PAYS"));
}

} // namespace kvb
