/*
 * Builds the journal choice list with a fresh query on each call, so journals added since then
 * appear the next time.
 */
#include "core/records/books/journallist.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QStringList JournalListItems()
{
    QStringList items;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT JL, LIB FROM CPT WHERE TYPE=2 ORDER BY JL"));
    // A single blank separates code and label: JL "AC" with LIB "Achats" gives "AC Achats".
    for (; !rs.Eof(); rs.MoveNext())
        items.append(ValueText(rs.Value("JL")) + u' ' + ValueText(rs.Value("LIB")));
    rs.Close();
    return items;
}

} // namespace kvb
