// The log of printed cheques and receipts of the previous year.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/chain/upgradecopyasmain.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QFileInfo>
#include <QStringList>
#include <vector>

namespace kvb {

namespace {

using LcriRow = std::vector<platform::Variant>;

// The copy's LCRI rows in NUM order, by the names of the open LCRI's fields but its first;
// none when the copy has no LCRI.
std::vector<LcriRow> lcriprevyearRows(const QStringList& fields)
{
    std::vector<LcriRow> rows;
    if (MainDb().TableDefs().Find(QStringLiteral("LCRI")).isNothing())
        return rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI ORDER BY NUM"), platform::db::dbOpenSnapshot);
    const platform::db::FieldCollection present = rs.Fields();
    std::vector<bool> there;
    for (const QString& field : fields)
        there.push_back(present.Contains(field));
    for (; !rs.Eof(); rs.MoveNext()) {
        LcriRow row;
        for (qsizetype f = 0; f < fields.size(); ++f)
            row.push_back(there[size_t(f)] ? rs.Value(fields[f]) : platform::Variant::Null());
        rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
}

void lcriprevyearAppend(const QStringList& fields, const std::vector<LcriRow>& rows)
{
    UpgradeProgress progress(QStringLiteral("Mise à jour ") + Settings().ProgramTitle + QStringLiteral(" - NE PAS INTERROMPRE !"));
    progress.ShowText(QStringLiteral("Le traitement va débuter..."));
    DoEventsGuarded();
    RunInTransaction([&] {
        platform::db::Recordset target =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI WHERE NUM=0"), platform::db::dbOpenDynaset);
        qint64 done = 0;
        for (const LcriRow& row : rows) {
            ++done;
            progress.ShowText(platform::Format(double(done) / double(rows.size()), QStringLiteral("###.00 %")));
            AddNewRec(target);
            for (qsizetype f = 0; f < fields.size(); ++f)
                target.SetValue(fields[f], row[size_t(f)]);
            UpdateRec(target, true);
        }
        target.Close();
    });
}

} // namespace

void ImportLcriPrevYear()
{
    const int year = AccountingYear();
    if (year < 2005 || QFileInfo(MainDb().Name()).fileName().toUpper() != QLatin1String("KVB.MDB"))
        return;
    const QStringList copies = YearCopiesOf(year - 1);
    if (copies.isEmpty() || MainDb().TableDefs().Find(QStringLiteral("LCRI")).isNothing())
        return;
    QStringList fields;
    const platform::db::FieldCollection own = MainDb().TableDefs()[QStringLiteral("LCRI")].Fields();
    for (int f = 1; f < own.Count(); ++f)
        fields.append(own[f].Name());
    for (const QString& copy : copies) {
        std::vector<LcriRow> rows;
        try {
            CopyAsMainDb swap(copy, OpenDbFolder() + QStringLiteral("KVBTMP.MDB"));
            rows = lcriprevyearRows(fields);
        } catch (const platform::Error& error) {
            LogUpgradeError(RunningUpgradeStep(), QStringLiteral("Lecture de LCRI dans ") + copy, error.number(), error.description());
            continue;
        }
        if (!rows.empty())
            lcriprevyearAppend(fields, rows);
    }
}

} // namespace kvb
