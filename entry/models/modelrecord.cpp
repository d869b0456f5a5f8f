#include "entry/models/modelrecord.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QDate modelrecordDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()) : QDate();
}

ModelRecord modelrecordRead(const platform::db::Recordset& rs, bool withData)
{
    ModelRecord model;
    model.num = qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
    model.nom = GetField(rs, QStringLiteral("NOM")).text();
    if (withData) {
        const platform::Variant data = rs.Value(QStringLiteral("DATA"));
        model.data = data.isNull() ? QString() : data.text();
    }
    model.periodicite = int(platform::CLng(GetField(rs, QStringLiteral("PERIODICITE"))));
    model.iJourAlerte = int(platform::CLng(GetField(rs, QStringLiteral("IJOURALERTE"))));
    for (int i = 0; i < 4; ++i)
        model.jourAlerte[size_t(i)] = GetField(rs, QStringLiteral("JOURALERTE%1").arg(i + 1)).text();
    model.dtUtil = modelrecordDate(rs.Value(QStringLiteral("DTUTIL")));
    model.dtUtilSys = modelrecordDate(rs.Value(QStringLiteral("DTUTILSYS")));
    return model;
}

} // namespace

std::optional<ModelRecord> ReadModele(qint32 num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODELE WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {platform::Variant::Long(num)});
    std::optional<ModelRecord> model;
    if (!rs.Eof())
        model = modelrecordRead(rs, true);
    rs.Close();
    return model;
}

std::vector<ModelRecord> ReadModeles()
{
    // The lines are not read: the list shows names, periodicities and dates only.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM,NOM,PERIODICITE,IJOURALERTE,JOURALERTE1,JOURALERTE2,JOURALERTE3,JOURALERTE4,DTUTIL,"
                       "DTUTILSYS FROM MODELE WHERE PERIODICITE>=0 AND PERIODICITE<=5 ORDER BY PERIODICITE,NOM"),
        platform::db::dbOpenSnapshot);
    std::vector<ModelRecord> models;
    for (; !rs.Eof(); rs.MoveNext())
        models.push_back(modelrecordRead(rs, false));
    rs.Close();
    return models;
}

void DeleteModele(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM MODELE WHERE NUM=?"), {platform::Variant::Long(num)});
}

bool ExcludeModeleAlert(qint32 num, const QDate& today)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODELE WHERE NUM=?"), 0,
                                                        {platform::Variant::Long(num)});
    bool done = false;
    if (!rs.Eof() && EditRec(rs)) {
        SetField(rs, QStringLiteral("DTUTILSYS"), platform::Variant(today));
        UpdateRec(rs, false);
        done = true;
    }
    rs.Close();
    return done;
}

} // namespace kvb
