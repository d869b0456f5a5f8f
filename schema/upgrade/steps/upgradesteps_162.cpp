// Upgrade step 162: transfer validation, users, definitive consignations, VAT return, supplier
// invoices and daily closings; the log of printed cheques of the previous year.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <utility>

namespace kvb {

namespace {

// Minus the sum of the note's lines on the two accounts.
double upgradesteps162Reduction(const platform::Variant& note, const char* first, const char* second)
{
    return -NumberOrZero(FirstValue(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE NUMJTX=? AND (CPT LIKE ? OR CPT LIKE ?)"),
                                    QStringLiteral("TOT"), {note, QString::fromLatin1(first), QString::fromLatin1(second)}));
}

void upgradesteps162ReductionKinds()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM TAXE WHERE CANEVAS LIKE 'REMCLI' OR CANEVAS LIKE 'REMCOL'"), platform::db::dbOpenSnapshot);
    QList<std::pair<platform::Variant, int>> kinds;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant note = rs.Value(u"NUM");
        const double a = upgradesteps162Reduction(note, "709621", "709625");
        const double b = upgradesteps162Reduction(note, "709622", "709626");
        kinds.append({note, (a == 0 && b == 0) || a < b ? 1 : 2});
    }
    rs.Close();
    for (const auto& [note, kind] : kinds)
        MainDb().Execute(QStringLiteral("UPDATE TAXE SET TYPEREM=? WHERE NUM=?"), {kind, note});
}

void upgradesteps162Data()
{
    MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=0"));
    MainDb().Execute(QStringLiteral("UPDATE ECR SET AVANCE=9 WHERE AVANCE=1"));
    MainDb().Execute(QStringLiteral("UPDATE TAXE SET ITYPEACTE=1 WHERE CANEVAS='DECL'"));
    for (const char* model : {"GESTION", "GESTIONB", "NOT2", "ACCNOT2", "REMCLI", "REMCOL"})
        MainDb().Execute(QStringLiteral("UPDATE TAXE SET ITYPEACTE=2 WHERE CANEVAS=?"), {QString::fromLatin1(model)});
    upgradesteps162ReductionKinds();
    PrefValues prefs;
    for (qint32 num = 230; num <= 240; ++num)
        prefs.push_back({num, QString()});
    prefs.insert(prefs.end(), {{241, u"0"_qs}, {242, u"1"_qs}, {243, QString()}, {244, u"0"_qs}, {245, u"1"_qs},
                               {246, u"0"_qs}, {247, QString()}, {248, u"1"_qs}});
    WritePrefs(prefs);
}

} // namespace

void AddUpgradeStep162(UpgradeStepTable& steps)
{
    steps.Add(162, [] {
        ApplySchemaStep(MainDb(), 162);
        for (const char* sql : {"UPDATE LCRI SET DUPLI=''", "UPDATE ECR SET NUMLCRI=0", "UPDATE ECR SET NUMECH=0"})
            ExecIgnored(MainDb(), QLatin1String(sql));
        RunInTransaction(upgradesteps162Data);
        // It closes and reopens the database around each copy: outside the step's transaction.
        ImportLcriPrevYear();
        RecordDbVersion(162);
    });
}

} // namespace kvb
