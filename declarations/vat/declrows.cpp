#include "declarations/vat/declrows.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"

namespace kvb::declarations {

namespace {

// Only the two forms' tables: the name never comes from outside.
QString declrowsTable(const QString& table)
{
    return table == QLatin1String("DECLTIM") ? QStringLiteral("DECLTIM") : QStringLiteral("DECLTVA");
}

} // namespace

QString DeclTagCode(const QString& tag)
{
    return tag.section(u';', 0, 0).trimmed();
}

QString DeclTagFormula(const QString& tag)
{
    const qsizetype semicolon = tag.indexOf(u';');
    if (semicolon < 0)
        return {};
    const QString formula = tag.mid(semicolon + 1).trimmed();
    return formula.startsWith(u'=') ? formula.mid(1).trimmed() : QString();
}

void SaveDeclRows(const QString& table, const QList<DeclRow>& rows)
{
    const QString name = declrowsTable(table);
    platform::db::Database db = MainDb();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        db.Execute(QStringLiteral("DELETE * FROM ") + name);
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE NUM=0"));
        for (const DeclRow& row : rows) {
            rs.AddNew();
            rs.SetValue("LCODE", QString(u'L' + row.code).left(50));
            rs.SetValue("TYPE", row.type);
            // The memo of DECLTVA refuses an empty text: an empty box is saved as no value.
            rs.SetValue("TEXTE", row.texte.isEmpty() ? platform::Variant::Null() : platform::Variant(row.texte));
            rs.Update();
        }
        rs.Close();
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

QMap<QString, QString> LoadDeclRows(const QString& table)
{
    QMap<QString, QString> texts;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT LCODE, TEXTE FROM ") + declrowsTable(table) + QStringLiteral(" ORDER BY NUM"),
                               platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = ValueText(rs.Value(u"LCODE")).mid(1);
        if (!texts.contains(code))
            texts.insert(code, rs.Value(u"TEXTE").isNull() ? QString() : platform::CStr(rs.Value(u"TEXTE")));
    }
    rs.Close();
    return texts;
}

void ClearDeclRows(const QString& table, const QStringList& keptCodes)
{
    QString sql = QStringLiteral("DELETE * FROM ") + declrowsTable(table);
    QList<platform::Variant> kept;
    for (const QString& code : keptCodes) {
        sql += kept.isEmpty() ? QStringLiteral(" WHERE LCODE<>?") : QStringLiteral(" AND LCODE<>?");
        kept << u'L' + code;
    }
    MainDb().Execute(sql, kept);
}

} // namespace kvb::declarations
