// Upgrade steps 343 to 361: the 2016 labels of seventeen fee-income accounts, reduction models
// and compulsory reductions, parameters of the annual declaration, of the aged balance and of the
// dormant-account follow-up, the index on entry labels and the natural-person names of third
// parties.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "schema/accountmoves/generalaccountmove.h"
#include "schema/upgrade/steps/feeaccountlabels.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <iterator>

namespace kvb {

namespace {

// The parameter is emptied, then given the accounting date, except in a closed-year copy.
void upgradesteps343DateOfInstallation(qint32 num)
{
    WritePrefs({{num, QString()}});
    if (!IsArchiveDatabase(MainDb().Name()))
        WritePrefs({{num, PrefText(2)}});
}

// The office's fee lines posted to the seven-digit account get the eight-digit one, from 2016 on;
// the office is named by its CRPCEN code in the repair texts of the step.
void upgradesteps343OfficeAccount()
{
    const QString office = OfficeRepairText(347, 0);
    if (office.isEmpty() || PrefText(16) != office || platform::Val(PrefText(2).right(4)) < 2016)
        return;
    MainDb().Execute(QStringLiteral("UPDATE LIGNES_TAXE SET CPT='70612000' WHERE CPT='7061200'"));
}

struct upgradesteps343Account {
    const char16_t* number;
    const char16_t* label;
};

constexpr upgradesteps343Account upgradesteps343Accounts[] = {
    {u"70620190", u"ÉCRÊTEMENT SUR ÉMOL. PROP. DE VENTE"},
    {u"70612900", u"ÉCRÊTEMENT SUR ÉMOL. DE FORMALITÉS"},
    {u"70642200", u"BAUX COMMERCIAUX"},
    {u"70642300", u"DROITS SPéCIFIQUES DES SOCIéTéS"},
    {u"70643000", u"DROITS DE RECETTE - GéRANCE"},
    {u"70645100", u"CONSULTATIONS ET ANALYSES PATRIMONIALES"},
    {u"70646000", u"CONSULT. AUX ASSOC. ET COLL. - CTR D'ASSOC."},
    {u"70961100", u"REM. TOT. EMOL. FIXES ET FORM. - CLIENTS"},
    {u"70961500", u"REM. TOT. EMOL. FIXES ET FORM. - PARENTS"},
    {u"70964100", u"REM. TOT. HONO. - CLIENTS"},
    {u"70964500", u"REM. TOT. HONO. - PARENTS"},
    {u"70962100", u"REM. PART. S/EMOL. PROP. - CLIENTS - 10 %"},
    {u"70962110", u"REM. PART. S/EMOL. PROP. - CLIENTS - 40 %"},
    {u"70962200", u"REM. TOT. S/EMOL. PROP. - CLIENTS"},
    {u"70962500", u"REM. PART. S/EMOL. PROP. - PARENTS - 10%"},
    {u"70962510", u"REM. PART. S/EMOL. PROP. - PARENTS - 40%"},
    {u"70962600", u"REM. TOT. S/EMOL. PROP. - PARENTS"},
};

// The seventeen fee-income accounts under their 2016 labels: made when missing, else relabelled
// with the line that records it.
void upgradesteps343Labels()
{
    if (IsArchiveDatabase(MainDb().Name()))
        return;
    UpgradeProgress progress;
    qint64 done = 0;
    for (const upgradesteps343Account& entry : upgradesteps343Accounts) {
        progress.ShowShare(QStringLiteral("Mise à jour du plan comptable - "), ++done, qint64(std::size(upgradesteps343Accounts)));
        const QString account = QString::fromUtf16(entry.number);
        const QString label = platform::UCase(QString::fromUtf16(entry.label));
        const platform::Variant num = FirstValue(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"), QStringLiteral("NUM"), {account});
        if (num.isEmpty())
            GetOrCreateCptGen(account, label);
        else
            RelabelFeeAccount(num, label);
    }
    UpgradeCentraliser();
}

} // namespace

void AddUpgradeSteps343To361(UpgradeStepTable& steps)
{
    AddTransactedStep(steps, 343, upgradesteps343Labels);
    // The tables are made with errors ignored, as the fields before them: the step stands in one
    // piece, so a table already there can only be the one it makes.
    steps.AddSchemaStep(344);
    AddPrefsStep(steps, 345, {{424, u"70962110+70962510"_qs}});
    steps.Add(346, [] {
        ApplySchemaStep(MainDb(), 346);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE TAXE SET IEMOLREMOBLI=0"));
        RecordDbVersion(346);
    });
    AddTransactedStep(steps, 347, upgradesteps343OfficeAccount);
    AddPrefsStep(steps, 348, {{425, u"0"_qs}});
    steps.AddSchemaStep(349);
    AddTransactedStep(steps, 350, [] { upgradesteps343DateOfInstallation(426); });
    AddPrefsStep(steps, 351, {{427, QString()}});
    AddPrefsStep(steps, 352, {{429, u"1"_qs}, {430, u"15"_qs}});
    AddPrefsStep(steps, 353, {{431, QString()}});
    AddPrefsStep(steps, 354, {{432, QString()}});
    AddPrefsStep(steps, 355, {});
    steps.AddSchemaStep(356);
    steps.AddSchemaStep(357);
    steps.AddSchemaStep(358);
    AddTransactedStep(steps, 359, [] { upgradesteps343DateOfInstallation(432); });
    AddTransactedStep(steps, 360, [] { upgradesteps343DateOfInstallation(432); });
    AddTransactedStep(steps, 361, [] {
        upgradesteps343DateOfInstallation(433);
        WritePrefs({{434, u"0"_qs}, {435, QString()}});
    });
}

} // namespace kvb
