#include "schema/newyear/newyearfarm.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"

#include <QFile>

namespace kvb {

namespace {

// The lines of a shipped list, its comments left out.
QStringList newyearfarmLines(const QString& resource)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && !text.startsWith(u'#'))
            lines.append(text);
    }
    return lines;
}

} // namespace

QList<NewYearDepartment> NewYearDepartments()
{
    QList<NewYearDepartment> departments;
    for (const QString& line : newyearfarmLines(QStringLiteral(":/fermages/departements.csv")))
        departments.append({line.section(u';', 0, 0), line.section(u';', 1)});
    return departments;
}

QStringList NewYearCommodities()
{
    return newyearfarmLines(QStringLiteral(":/fermages/denrees.txt"));
}

void WriteNewYearFarmLists(platform::db::Database& db)
{
    platform::db::Recordset held = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM DEPARTEMENT"), platform::db::dbOpenSnapshot);
    const bool made = !held.Eof();
    held.Close();
    if (made)
        return;
    const QStringList commodities = NewYearCommodities();
    platform::db::Recordset departments =
        db.OpenRecordset(QStringLiteral("SELECT * FROM DEPARTEMENT WHERE 1=0"), platform::db::dbOpenDynaset);
    platform::db::Recordset prices = db.OpenRecordset(QStringLiteral("SELECT * FROM DENREES WHERE 1=0"), platform::db::dbOpenDynaset);
    for (const NewYearDepartment& department : NewYearDepartments()) {
        departments.AddNew();
        departments.SetValue(u"NODEP", department.nodep);
        departments.SetValue(u"LIB", department.lib);
        const platform::Variant num = departments.Value(u"NUM");
        departments.Update();
        for (const QString& commodity : commodities) {
            prices.AddNew();
            prices.SetValue(u"NUMDEP", num);
            prices.SetValue(u"LIB", commodity);
            prices.SetValue(u"COURS", 0.0);
            prices.SetValue(u"COURSANT", 0.0);
            prices.Update();
        }
    }
    departments.Close();
    prices.Close();
}

} // namespace kvb
