#include "schema/rebuild/tablecopy.h"

#include "core/settings/globalsettings.h"
#include "core/files/progress/progresswindow.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "schema/rebuild/rebuildblocking.h"

namespace kvb {

namespace {

QString tablecopyBracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

qint64 tablecopyRowCount(platform::db::Database db, const QString& table)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tablecopyBracketed(table), platform::db::dbOpenSnapshot);
    return qint64(platform::CDbl(rs.Value(u"N")));
}

} // namespace

void CopyTableDef(platform::db::Database source, platform::db::Database target, const QString& sourceTable,
                  const QString& targetTable)
{
    const platform::db::TableDef from = source.TableDefs()[sourceTable];
    platform::db::TableDef made = target.CreateTableDef(targetTable.isEmpty() ? from.Name() : targetTable);
    const platform::db::FieldCollection fields = from.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const platform::db::Field field = fields[i];
        platform::db::Field copy = made.CreateField(field.Name(), field.Type(), field.Size());
        copy.SetAttributes(field.Attributes());
        copy.SetAllowZeroLength(field.AllowZeroLength());
        copy.SetRequired(field.Required());
        copy.SetDefaultValue(field.DefaultValue());
        made.Fields().Append(copy);
    }
    const platform::db::IndexCollection indexes = from.Indexes();
    for (int i = 0; i < indexes.Count(); ++i) {
        const platform::db::Index index = indexes[i];
        platform::db::Index copy = made.CreateIndex(index.Name());
        copy.SetPrimary(index.Primary());
        copy.SetUnique(index.Unique());
        copy.SetIgnoreNulls(index.IgnoreNulls());
        const platform::db::FieldCollection keys = index.Fields();
        for (int k = 0; k < keys.Count(); ++k)
            copy.Fields().Append(copy.CreateField(keys[k].Name()));
        made.Indexes().Append(copy);
    }
    target.TableDefs().Append(made);
}

void CopyTableData(platform::db::Database source, platform::db::Database target, const QString& table,
                   const QString& progressText, bool quiet)
{
    if (table.contains(QLatin1Char(' ')))
        return;
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->SetText(progressText);
    target.Execute(QStringLiteral("DELETE * FROM ") + tablecopyBracketed(table));
    const platform::db::FieldCollection fields = source.TableDefs()[table].Fields();
    const bool byNum = fields.Count() > 0 && fields[0].Name().compare(QLatin1String("NUM"), Qt::CaseInsensitive) == 0;
    platform::db::Recordset rows = source.OpenRecordset(
        QStringLiteral("SELECT * FROM ") + tablecopyBracketed(table) + (byNum ? QStringLiteral(" ORDER BY NUM") : QString()),
        platform::db::dbOpenForwardOnly);
    platform::db::Recordset copy = target.OpenRecordset(table, platform::db::dbOpenTable);
    QStringList names;
    for (int i = 0; i < rows.Fields().Count(); ++i)
        names << rows.Fields()[i].Name();
    // One transaction for the table: a row at a time, each its own commit, would wait for the disk
    // at every row.
    platform::db::RunInTransaction([&] {
        for (; !rows.Eof(); rows.MoveNext()) {
            copy.AddNew();
            for (int i = 0; i < names.size(); ++i)
                copy.SetValue(names[i], rows.Value(i));
            copy.Update();
        }
    });
    const qint64 before = tablecopyRowCount(source, table);
    const qint64 after = tablecopyRowCount(target, table);
    if (before == after)
        return;
    const QString change = QStringLiteral("Le nombre d'enregistrements de la table ") + table + QStringLiteral(" est passé de ")
        + QString::number(before) + QStringLiteral(" à ") + QString::number(after);
    if (!quiet)
        platform::ui::MsgBox(change + QStringLiteral("."), platform::ui::vbInformation, Settings().ProgramTitle2);
    AppendBlockingError(change);
}

} // namespace kvb
