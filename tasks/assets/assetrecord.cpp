#include "tasks/assets/assetrecord.h"

#include "accounts/tasks/taskalert.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString assetrecordText(const platform::db::Recordset& rs, QAnyStringView field)
{
    const platform::Variant value = rs.Value(field);
    return platform::IsNull(value) ? QString() : platform::CStr(value).trimmed();
}

double assetrecordNumber(const platform::db::Recordset& rs, QAnyStringView field)
{
    const platform::Variant value = rs.Value(field);
    return platform::IsNull(value) ? 0.0 : value.number();
}

AssetRecord assetrecordRow(const platform::db::Recordset& rs)
{
    AssetRecord asset;
    asset.num = qint32(assetrecordNumber(rs, u"NUM"));
    asset.ncptImmo = assetrecordText(rs, u"NCPTIMMO");
    asset.ncptAmort = assetrecordText(rs, u"NCPTAMORT");
    asset.nom = assetrecordText(rs, u"NOM");
    asset.achat = TaskDateText(rs.Value(u"ACHAT"));
    asset.debut = TaskDateText(rs.Value(u"DEBUT"));
    asset.prix = assetrecordNumber(rs, u"PRIX");
    asset.tva = assetrecordNumber(rs, u"TVA");
    asset.type = assetrecordNumber(rs, u"TYPE") == 1 ? DepreciationMethod::Degressif : DepreciationMethod::Lineaire;
    asset.coeff = assetrecordText(rs, u"COEFF");
    asset.duree = assetrecordText(rs, u"DUREE");
    asset.inclus = assetrecordNumber(rs, u"INCLUS") == 1;
    asset.dtCession = TaskDateText(rs.Value(u"DTCESSION"));
    asset.prixCession = assetrecordNumber(rs, u"PRIXCESSION");
    asset.anneeRebus = assetrecordText(rs, u"ANNEEREBUS");
    return asset;
}

QList<AssetRecord> assetrecordRows(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    QList<AssetRecord> assets;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        assets.append(assetrecordRow(rs));
    rs.Close();
    return assets;
}

platform::Variant assetrecordDate(const QString& text)
{
    const QDate date = TaskBoxDate(text);
    return date.isValid() ? platform::Variant(date) : platform::Variant::Null();
}

} // namespace

DepreciationInput AssetRecord::depreciation() const
{
    return {.base = base(), .method = type, .coeff = coeff, .duree = duree, .start = TaskBoxDate(debut)};
}

QList<AssetRecord> LoadAssetList()
{
    return assetrecordRows(QStringLiteral("SELECT * FROM IMMO ORDER BY NCPTIMMO,ACHAT,NUM"));
}

bool ReadAsset(qint32 num, AssetRecord& asset)
{
    const QList<AssetRecord> found = assetrecordRows(QStringLiteral("SELECT * FROM IMMO WHERE NUM=?"), {num});
    if (found.isEmpty())
        return false;
    asset = found.first();
    return true;
}

void SaveAsset(AssetRecord& asset, const QList<ScheduleRow>& schedule)
{
    platform::db::Database db = MainDb();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM IMMO WHERE NUM=?"), platform::db::dbOpenDynaset, {asset.num});
        if (rs.Eof())
            AddNewRec(rs);
        else
            EditRec(rs);
        SetField(rs, QStringLiteral("NCPTIMMO"), asset.ncptImmo);
        SetField(rs, QStringLiteral("NCPTAMORT"), asset.ncptAmort);
        SetField(rs, QStringLiteral("NOM"), asset.nom);
        SetField(rs, QStringLiteral("ACHAT"), assetrecordDate(asset.achat));
        SetField(rs, QStringLiteral("DEBUT"), assetrecordDate(asset.debut));
        SetField(rs, QStringLiteral("PRIX"), asset.prix);
        SetField(rs, QStringLiteral("TVA"), asset.tva);
        SetField(rs, QStringLiteral("TYPE"), int(asset.type));
        SetField(rs, QStringLiteral("COEFF"), asset.coeff);
        SetField(rs, QStringLiteral("DUREE"), asset.duree);
        SetField(rs, QStringLiteral("INCLUS"), asset.inclus ? 1 : 0);
        SetField(rs, QStringLiteral("DTCESSION"), assetrecordDate(asset.dtCession));
        SetField(rs, QStringLiteral("PRIXCESSION"), asset.prixCession);
        SetField(rs, QStringLiteral("ANNEEREBUS"), asset.anneeRebus);
        const qint32 num = qint32(rs.Value(u"NUM").number());
        UpdateRec(rs, true);
        rs.Close();
        db.Execute(QStringLiteral("DELETE * FROM LIGNES_IMMO WHERE NUMIMMO=?"), {num});
        platform::db::Recordset lines =
            db.OpenRecordset(QStringLiteral("SELECT * FROM LIGNES_IMMO WHERE NUMIMMO=?"), platform::db::dbOpenDynaset, {num});
        for (const ScheduleRow& row : schedule) {
            AddNewRec(lines);
            SetField(lines, QStringLiteral("NUMIMMO"), num);
            SetField(lines, QStringLiteral("PERIODE"), row.year);
            SetField(lines, QStringLiteral("BASE"), row.base);
            SetField(lines, QStringLiteral("MONTANT"), row.montant);
            SetField(lines, QStringLiteral("ANTERIEUR"), row.anterieur);
            SetField(lines, QStringLiteral("SOLDE"), row.solde);
            SetField(lines, QStringLiteral("TAUX"), row.taux);
            UpdateRec(lines, true);
        }
        lines.Close();
        workspace.CommitTrans();
        asset.num = num;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

void DeleteAsset(qint32 num)
{
    platform::db::Database db = MainDb();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        db.Execute(QStringLiteral("DELETE * FROM IMMO WHERE NUM=?"), {num});
        db.Execute(QStringLiteral("DELETE * FROM LIGNES_IMMO WHERE NUMIMMO=?"), {num});
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

QList<ScheduleRow> LoadSchedule(qint32 numImmo)
{
    QList<ScheduleRow> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LIGNES_IMMO WHERE NUMIMMO=? ORDER BY NUM"), 0, {numImmo});
    for (; !rs.Eof(); rs.MoveNext()) {
        rows.append({assetrecordText(rs, u"PERIODE"), assetrecordNumber(rs, u"BASE"), assetrecordNumber(rs, u"MONTANT"),
                     assetrecordNumber(rs, u"ANTERIEUR"), assetrecordText(rs, u"TAUX"), assetrecordNumber(rs, u"SOLDE")});
    }
    rs.Close();
    return rows;
}

QString AssetRateText(const AssetRecord& asset)
{
    const int years = DepreciationYears(asset.duree);
    if (years == 0)
        return QString();
    const bool declining = asset.type == DepreciationMethod::Degressif;
    const double rate = 100.0 / years * (declining ? DepreciationCoefficient(asset.coeff) : 1.0);
    return FormatNum(rate, AmountFormat()) + (declining ? u'D' : u'L');
}

QList<AssetRecord> SelectAssetRegister(int year)
{
    QList<AssetRecord> listed;
    for (const AssetRecord& asset :
         assetrecordRows(QStringLiteral("SELECT * FROM IMMO WHERE ACHAT<=? AND (DTCESSION IS NULL OR DTCESSION>=?) "
                                        "ORDER BY NCPTIMMO,ACHAT,NUM"),
                         {QDate(year, 12, 31), QDate(year, 1, 1)})) {
        const int scrapped = asset.anneeRebus.toInt();
        if (scrapped != 0 && scrapped <= year)
            continue;
        listed.append(asset);
    }
    return listed;
}

} // namespace kvb
