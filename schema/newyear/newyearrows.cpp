#include "schema/newyear/newyearrows.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/values/storage.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace kvb {

namespace {

QString newyearrowsUnescape(const QString& text, const NewYearFacts& facts, const QString& folder)
{
    QString value;
    value.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            value += text[i];
            continue;
        }
        const QChar next = text[++i];
        value += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next == u't' ? QChar(u'\t') : next;
    }
    return value.replace(QStringLiteral("{date}"), facts.accountingDate.toString(QStringLiteral("dd/MM/yyyy")))
        .replace(QStringLiteral("{year-1}"), QString::number(facts.accountingDate.year() - 1))
        .replace(QStringLiteral("{data}"), folder);
}

// The text as the field's type holds it.
platform::Variant newyearrowsValue(int type, const QString& text)
{
    switch (platform::db::DaoType(type)) {
    case platform::db::DaoType::Text:
    case platform::db::DaoType::Memo:
        return text;
    case platform::db::DaoType::Date:
        return platform::CDate(platform::Variant(text));
    case platform::db::DaoType::Boolean:
        return platform::CBool(platform::Variant(text));
    default:
        return platform::Variant(platform::Val(text));
    }
}

} // namespace

QList<NewYearRow> NewYearRows(const NewYearFacts& facts, const QString& folder)
{
    QFile file(QStringLiteral(":/newyear/newyear.rows"));
    file.open(QIODevice::ReadOnly);
    QList<NewYearRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'\t');
        NewYearRow row{parts.first(), {}};
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const qsizetype equals = parts[i].indexOf(u'=');
            row.values.append({parts[i].left(equals), newyearrowsUnescape(parts[i].mid(equals + 1), facts, folder)});
        }
        rows.append(row);
    }
    return rows;
}

namespace {

// The folder of a year's file as the rows name it.
QString newyearrowsFolder(const QString& file)
{
    return platform::WithTrailingBackslash(platform::ToWindowsPath(QFileInfo(file).absolutePath()));
}

// The rows for db's own file.
QList<NewYearRow> newyearrowsOf(const platform::db::Database& db, const NewYearFacts& facts)
{
    return NewYearRows(facts, newyearrowsFolder(db.Name()));
}

void newyearrowsWritePref(platform::db::Database& db, const NewYearRow& row)
{
    WriteDbPref(db, qint32(row.values.value(0).second.toInt()), row.values.value(1).second);
}

// The field's value was, as a new year writes it, becomes text.
void newyearrowsRewrite(platform::db::Database& db, const QString& table, const QString& field, const QString& was,
                        const QString& text)
{
    platform::db::Recordset shape =
        db.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] WHERE 1=0"), platform::db::dbOpenSnapshot);
    const int type = shape.Fields()[field].Type();
    shape.Close();
    db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET [") + field + QStringLiteral("]=? WHERE [") + field
                   + QStringLiteral("]=?"),
               {newyearrowsValue(type, text), newyearrowsValue(type, was)}, platform::db::dbFailOnError);
}

} // namespace

void WriteNewYearRowsAgain(platform::db::Database& db, const QString& made, const NewYearFacts& madeFacts,
                           const NewYearFacts& facts)
{
    const QList<NewYearRow> before = NewYearRows(madeFacts, newyearrowsFolder(made));
    const QList<NewYearRow> after = newyearrowsOf(db, facts);
    for (qsizetype i = 0; i < after.size(); ++i) {
        const NewYearRow& row = after[i];
        if (row.table == u"PREF") {
            newyearrowsWritePref(db, row);
            continue;
        }
        for (qsizetype f = 0; f < row.values.size(); ++f) {
            const QString& was = before[i].values[f].second;
            if (row.values[f].second != was)
                newyearrowsRewrite(db, row.table, row.values[f].first, was, row.values[f].second);
        }
    }
}

void WriteNewYearRows(platform::db::Database& db, const NewYearFacts& facts)
{
    QHash<QString, platform::db::Recordset> tables;
    for (const NewYearRow& row : newyearrowsOf(db, facts)) {
        if (row.table == u"PREF") {
            newyearrowsWritePref(db, row);
            continue;
        }
        if (!tables.contains(row.table))
            tables.insert(row.table, db.OpenRecordset(QStringLiteral("SELECT * FROM [") + row.table
                                                          + QStringLiteral("] WHERE 1=0"),
                                                      platform::db::dbOpenDynaset));
        platform::db::Recordset& rs = tables[row.table];
        rs.AddNew();
        for (const auto& [field, text] : row.values)
            rs.SetValue(field, newyearrowsValue(rs.Fields()[field].Type(), text));
        rs.Update();
    }
    for (platform::db::Recordset& rs : tables)
        rs.Close();
}

} // namespace kvb
