#include "core/records/tariff/fixeform.h"

#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "core/settings/knownfolders.h"
#include "core/text/strings/textitems.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QFileInfo>
#include <QtDebug>

namespace kvb {

namespace {

using platform::db::dbOpenDynaset;

QString fixeformStamp()
{
    const QFileInfo file(platform::MapPath(FixeFormPath()));
    return file.lastModified().toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
}

// The row found by sql with its parameters, put in edit, or a new row.
platform::db::Recordset fixeformRow(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, dbOpenDynaset, parameters);
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    return rs;
}

void fixeformItems(const QString& file)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM VARFORM WHERE NUMTALVO>0"));
    const int count = ReadIniKeyNumber(QStringLiteral("ITEM"), QStringLiteral("COUNT"), u"0"_qs, file);
    for (int i = 1; i <= count; ++i) {
        const QString value = ReadIniKey(QStringLiteral("ITEM"), platform::Format(i, u"00"_qs), QString(), file);
        if (value.isEmpty())
            continue;
        platform::db::Recordset rs =
            fixeformRow(QStringLiteral("SELECT * FROM VARFORM WHERE NUMTALVO=?"), {platform::Variant(i)});
        SetField(rs, QStringLiteral("LIB"), GetNthItem(value, u";"_qs, 2));
        SetField(rs, QStringLiteral("TARIF"), GetNthItem(value, u";"_qs, 1));
        SetField(rs, QStringLiteral("NUMTALVO"), i);
        UpdateRec(rs, true);
        rs.Close();
    }
}

void fixeformVariables(const QString& file)
{
    for (const QString& line : FixeFormTariffLines(file)) {
        const QString name = GetNthItem(line, u"="_qs, 1);
        const QString rest = line.mid(name.size() + 1);
        const QString value = GetNthItem(rest, u";"_qs, 1);
        const QString dateText = GetNthItem(rest, u";"_qs, 2);
        if (name.isEmpty() || !line.contains(u'=') || !platform::IsDate(dateText)) {
            qWarning().noquote() << QStringLiteral("FixeForm.txt : ligne TARIF ignorée (« %1 »)").arg(line);
            continue;
        }
        const platform::Variant date = platform::CDate(dateText);
        platform::db::Recordset rs = fixeformRow(
            QStringLiteral("SELECT * FROM VARTAXE WHERE TYPE=1 AND NOMVAR=? AND VALDATE=?"), {name, date});
        SetField(rs, QStringLiteral("NOMVAR"), name);
        SetField(rs, QStringLiteral("VALVAR"), value);
        SetField(rs, QStringLiteral("VALDATE"), date);
        SetField(rs, QStringLiteral("TYPE"), 1);
        UpdateRec(rs, true);
        rs.Close();
        MainDb().Execute(QStringLiteral("DELETE * FROM VARTAXE WHERE (TYPE<>1 OR TYPE=NULL) AND NOMVAR=?"), {name});
    }
}

} // namespace

QStringList FixeFormTariffLines(const QString& file)
{
    QStringList lines;
    const int count = ReadIniKeyNumber(QStringLiteral("TARIF"), QStringLiteral("COUNT"), u"0"_qs, file);
    for (int i = 1; i <= count; ++i) {
        const QString line = ReadIniKey(QStringLiteral("TARIF"), QString::number(i), QString(), file);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString FixeFormPath()
{
    return GetDataFolder() + QStringLiteral("Anx\\FixeForm.txt");
}

void LoadFixeForm()
{
    if (!(ReadPref(Pref(2)).right(4) >= u"2007" || IsDemoDatabase()))
        return;
    const QString file = FixeFormPath();
    if (!ExistsFile(file))
        return;
    const QString stamp = fixeformStamp();
    if (stamp == ReadPref(Pref(329)))
        return;
    // The file's stamp is kept with the rows it gave: a load cut short is made again at the next start.
    platform::db::RunInTransaction([&] {
        fixeformItems(file);
        fixeformVariables(file);
        WritePref(Pref(329), stamp);
    });
}

} // namespace kvb
