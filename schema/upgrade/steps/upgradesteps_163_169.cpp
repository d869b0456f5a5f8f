// Upgrade steps 163 to 169: type of deed of declarations, cheques without currency, EDI lines held
// for sending, the tariff variables of 2006, and the second stage of the EDI transfers.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

namespace kvb {

namespace {

struct TariffVariable2006 {
    const char* query;
    const char* name;
    const char* value;
    const char* date;
};

void upgradesteps163Variables2006()
{
    const TariffVariable2006 variables[] = {
        {"SELECT * FROM VARTAXE WHERE NOMVAR='ENR' AND VALDATE=#01/01/2006#", "ENR", "125", "01/01/2006"},
        {"SELECT * FROM VARTAXE WHERE NOMVAR='EN2' AND VALDATE<>#01/01/2006#", "EN2", "75", ""},
        {"SELECT * FROM VARTAXE WHERE NOMVAR='EN2' AND VALDATE=#01/01/2006#", "EN2", "25", "01/01/2006"},
        {"SELECT * FROM VARTAXE WHERE NOMVAR='TIM' AND VALDATE=#01/01/2006#", "TIM", "0", "01/01/2006"},
    };
    for (const TariffVariable2006& variable : variables)
        WriteAuditedTariffVariable(QLatin1String(variable.query), {}, QString::fromLatin1(variable.name),
                                   QString::fromLatin1(variable.value), QString::fromLatin1(variable.date));
}

void upgradesteps163EdiTransfers()
{
    WritePrefs({{249, GetDataFolder() + QStringLiteral("EDI-AO")},
                {250, GetDataFolder() + QStringLiteral("EDI-VRTDDE")},
                {251, QStringLiteral("TELEACTES_REQUI_\r\nTELEACTES_PUB_")}});
    MainDb().Execute(QStringLiteral("UPDATE CPT SET BQ_BENEF=JFC_NOM WHERE BQ_CPT<>''"));
    MainDb().Execute(QStringLiteral("UPDATE INTERV SET BQ_BENEF=ADR1 WHERE BQ_CPT<>''"));
    if (CountRows(QStringLiteral("FROM CATTIERS WHERE LIB LIKE 'salari*'")) == 0) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CATTIERS WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(rs);
        SetField(rs, QStringLiteral("LIB"), QStringLiteral("Salarié"));
        UpdateRec(rs, true);
        rs.Close();
    }
    WritePrefs({{252, u"1"_qs}, {253, QString()}});
}

} // namespace

void AddUpgradeSteps163To169(UpgradeStepTable& steps)
{
    AddTransactedStep(steps, 163,
                      [] { MainDb().Execute(QStringLiteral("UPDATE TAXE SET ITYPEACTE=1 WHERE CANEVAS LIKE 'DEC*'")); });
    AddSchemaUpdatesStep(steps, 164, {u"DELETE * FROM CHEQUE WHERE EURO=NULL"_qs});
    AddSchemaUpdatesStep(steps, 165, {u"DELETE * FROM ECR WHERE AVANCE=2"_qs, u"DELETE * FROM VIREMENTS WHERE NOECR>800000"_qs});
    AddTransactedStep(steps, 166, upgradesteps163Variables2006);
    AddSchemaThenTransactedStep(steps, 169, upgradesteps163EdiTransfers);
}

} // namespace kvb
