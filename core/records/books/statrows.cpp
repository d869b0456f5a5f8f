/*
 * Appends one statistics group to table STAT through the shared record helpers.
 */
#include "core/records/books/statrows.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"

namespace kvb {

// No search is made for an existing group, so calling this twice with the same values adds two
// rows.
void AddStatRow(int type, const QString& nature, const QString& roots)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM STAT ORDER BY NUM"),
                                                        platform::db::dbOpenDynaset);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("TYPE"), type);
    SetField(rs, QStringLiteral("NATURE"), nature);
    SetField(rs, QStringLiteral("RACINES"), roots);
    UpdateRec(rs, true);
    rs.Close();
}

} // namespace kvb
