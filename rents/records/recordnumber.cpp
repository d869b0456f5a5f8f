#include "rents/records/recordnumber.h"

#include "core/records/recordset/fieldcolumns.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString recordnumberFiveDigits(double value)
{
    return QString::number(qint64(value)).rightJustified(5, u'0').right(5);
}

} // namespace

QString NormalizeRecordNumber(const QString& text)
{
    const QString trimmed = text.trimmed().toUpper();
    QString number = recordnumberFiveDigits(platform::Val(trimmed));
    if (!trimmed.isEmpty()) {
        const QChar last = trimmed.back();
        if (last >= u'A' && last <= u'Z')
            number += last;
    }
    return number;
}

QString NextRecordNumber(platform::db::Database db, const QString& table, const QString& field)
{
    // table and field are the callers' own names, never typed text.
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT TOP 1 ") + field + QStringLiteral(" AS LASTNO FROM ") + table
                         + QStringLiteral(" ORDER BY ") + field + QStringLiteral(" DESC"));
    const double last = rs.Eof() ? 0 : platform::Val(ValueText(rs.Value("LASTNO")));
    rs.Close();
    return recordnumberFiveDigits(last + 1);
}

QString RecordNumberFromText(platform::db::Database db, const QString& table, const QString& field, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("*"))
        return NextRecordNumber(db, table, field);
    return NormalizeRecordNumber(trimmed);
}

bool RecordNumberTaken(platform::db::Database db, const QString& table, const QString& field, const QString& number,
                       qint32 currentNum, bool isNew)
{
    QString sql = QStringLiteral("SELECT TOP 1 NUM FROM ") + table + QStringLiteral(" WHERE ") + field + QStringLiteral("=?");
    QList<platform::Variant> parameters{number};
    if (!isNew) {
        sql += QStringLiteral(" AND NUM<>?");
        parameters.append(currentNum);
    }
    platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
    const bool taken = !rs.Eof();
    rs.Close();
    return taken;
}

} // namespace kvb
