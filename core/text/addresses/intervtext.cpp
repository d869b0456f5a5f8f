/*
 * Reads one INTERV row by its number and writes it as NAME=value items in column order. Names come
 * from the recordset, so a column added to the table appears in the text without a change here.
 */
#include "core/text/addresses/intervtext.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/field.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

QString GetIntervText(qint32 num)
{
    if (!MainDbOpen())
        return QString();
    const platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (rs.Eof())
        return QString();
    const platform::db::FieldCollection fields = rs.Fields();
    QStringList items;
    for (int i = 0; i < fields.Count(); ++i) {
        const QString name = fields[i].Name();
        items.append(name + QLatin1Char('=') + platform::CStr(GetField(rs, name)));
    }
    return items.join(QLatin1Char('\t'));
}

} // namespace kvb
