// The rows a query gives, each as its values joined by "|" (Null as ""), to compare with the
// rows a test expects; of an open database or of a file opened for the reading.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/field.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvbtest {

inline QStringList QueryRows(platform::db::Database db, const QString& sql,
                             const QList<platform::Variant>& parameters = {})
{
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
            const platform::Variant value = rs.Fields()[i].Value();
            values.append(value.isNull() ? QString() : platform::CStr(value));
        }
        rows.append(values.join(u'|'));
    }
    rs.Close();
    return rows;
}

inline QStringList QueryFileRows(const QString& file, const QString& sql)
{
    platform::db::Database db = platform::db::Database::Open(file);
    const QStringList rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

} // namespace kvbtest
