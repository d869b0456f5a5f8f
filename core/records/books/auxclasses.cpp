/*
 * Reads the collective accounts in number order and rotates the list so that the "41" accounts
 * lead. The rotation is a separate function working on a plain list, and it relies on the caller
 * having sorted that list by ncpt.
 */
#include "core/records/books/auxclasses.h"

#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>

namespace kvb {

QList<AuxClass> OrderClasses(QList<AuxClass> byNumber)
{
    const auto first = std::find_if(byNumber.begin(), byNumber.end(),
                                    [](const AuxClass& c) { return c.ncpt.startsWith(QStringLiteral("41")); });
    // With 40100000, 41100000, 42100000 the result is 41100000, 42100000, 40100000. Without a "41"
    // account the order stays as it was.
    if (first != byNumber.end())
        std::rotate(byNumber.begin(), first, byNumber.end());
    return byNumber;
}

QList<AuxClass> ReadClassesAux(platform::db::Database db)
{
    // A Null label or number becomes an empty string here, as CStr does not accept Null.
    const auto text = [](const platform::Variant& value) { return value.isNull() ? QString() : platform::CStr(value); };
    QList<AuxClass> classes;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT LIB,NCPT,NUM FROM CPT WHERE TYPE=1 ORDER BY NCPT"),
                         platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        classes.append({text(rs.Value(u"LIB")), platform::CLng(rs.Value(u"NUM")), text(rs.Value(u"NCPT"))});
    return OrderClasses(std::move(classes));
}

} // namespace kvb
