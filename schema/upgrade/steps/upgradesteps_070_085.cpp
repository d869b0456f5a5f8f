// Upgrade steps 70 to 85: advance entry, statistics groups, euro switch-over marks, charge codes
// of leases and lots, declaration texts, account categories, receipts waiting for their delay.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"
#include "core/records/books/statrows.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/rebuild/soldesrebuild.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradeversion.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <QList>

namespace kvb {

namespace {

// Takes a database from step 70 to step 85, mostly by giving new fields and parameters their first
// values. The registering method at the end ties each step number to its work, and the larger
// steps call the methods above it. Order within a step matters: the schema is applied before the
// updates that use its fields, except that step 81 first checks whether a field is missing.
// Default statistics groups and charge codes are inserted only into an empty table, so existing
// rows are kept. Steps 79 and 83 do their particular work only in one accounting year.
struct StatGroup {
    int type;
    const char* nature;
    const char* roots;
};

// Each roots text lists account roots with their signs. Type 1 holds the expense groups, with a
// leading minus, and type 2 the income groups. A remainder group takes a whole root and gives back
// what other groups hold: "-60+6064+6061" is root 60 without the two groups listed before it.
// Splitting off a new group therefore means changing its remainder group too, or the same accounts
// count twice.
const StatGroup upgradesteps070StatGroups[] = {
    {1, "Fournitures de bureau", "-6064"}, {1, "Chauffage, électricité", "-6061"},
    {1, "Autres achats", "-60+6064+6061"}, {1, "Locations et charges", "-613-614"},
    {1, "Entretiens et réparation", "-615"}, {1, "Primes d'assurances", "-616"},
    {1, "Autres services", "-61+613+614+615+616"}, {1, "Déplacements, réception", "-625"},
    {1, "Frais PTT et téléphone", "-626"}, {1, "Cot. professionnelles", "-628"},
    {1, "Autres services extérieurs", "-62+625+626+628"}, {1, "Impôts et taxes", "-63"},
    {1, "Rémun. du personnel", "-641-644-69"}, {1, "Charges s/rémun", "-645+64552"},
    {1, "Cot. soc. notaire", "-646"}, {1, "Cot. CRPCEN s/produits", "-64552"},
    {1, "Autres charges personnel", "-64+641+644+645+646"}, {1, "Autres frais et charges", "-65"},
    {1, "Frais financiers", "-66"}, {1, "Charges exceptionnelles", "-67"}, {1, "Amortissements", "-68"},
    {1, "Remises d'émoluments", "-709"}, {2, "Emoluments fixes", "7061"}, {2, "Emol. prop. ventes", "706200"},
    {2, "Emol. prop. crédits", "706201"}, {2, "Emol. prop. famille", "706202"}, {2, "Emol. négociation", "70626"},
    {2, "Autres émol. prop.", "7062-706200-706201-706202-70626"}, {2, "Art. 4 - Expertise", "706440"},
    {2, "Art. 4 - Sect. libre", "70642"}, {2, "Art. 4 - Gestion", "706430"},
    {2, "Autre art. 4", "7064-706440-70642-706430"}, {2, "Autres Emoluments", "706-7061-7062-7064"},
    {2, "Produits annexes", "708"}, {2, "Produits financiers", "76"}, {2, "Produits accessoires", "75"},
    {2, "Produits exceptionnels", "77"},
};

void upgradesteps070AdvanceEntry()
{
    for (const char* table : {"ECR", "LCR", "VIREMENTS", "CHEQUE"})
        MainDb().Execute(QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET AVANCE=0"));
    MainDb().Execute(QStringLiteral("UPDATE CPT SET JFC_EMAIL=''"));
    // Each item is a field name, an at sign and the new width, with slashes between items.
    WidenFields(MainDb(), QStringLiteral("CPT"),
                QStringLiteral("AFF@50/LIB@50/JFC_TELEPH1@25/JFC_TELEPH2@25/JFC_TELEPHPORTABLE@25/JFC_FAX1@25/JFC_FAX2@25"));
    // Looks for an account of type 1 with a blank class and a number starting with 46. The first
    // four characters go to parameter 143, so "46700000" would give "4670".
    const platform::Variant collective = FirstValue(
        QStringLiteral("SELECT NCPT FROM CPT WHERE CLASSE='' AND TYPE=1 AND LEFT(NCPT,2)='46'"), QStringLiteral("NCPT"));
    WritePrefs({{143, ValueText(collective).left(4)}});
    if (CountRows(QStringLiteral("FROM STAT")) == 0) {
        // The names are UTF-8 literals with accents, so they are converted with fromUtf8; reading
        // them as Latin-1 would garble "Chauffage, électricité".
        for (const StatGroup& group : upgradesteps070StatGroups)
            AddStatRow(group.type, QString::fromUtf8(group.nature), QString::fromUtf8(group.roots));
    }
    // Besides the new parameters, this overwrites 33, 42 and 43, whose earlier contents are lost,
    // and copies parameter 2 into 149 as it stands now.
    WritePrefs({{145, u"0"_qs}, {146, u"1"_qs}, {147, u"0"_qs}, {148, u"0"_qs}, {149, PrefText(2)}, {150, u"0"_qs},
                {33, u"41/442/445/40112/4012/706/707/708/709/67/77/654////"_qs},
                {42, u"471/41/4/58/5/706/5/709/541/5#542#544#58/41/5#53#54/////"_qs}, {43, QString()},
                {151, u"0"_qs}, {152, u"0"_qs}});
}

void upgradesteps070Euro()
{
    WritePrefs({{153, u"0"_qs}, {154, QString()}, {155, QString()}, {156, QString()}, {157, QString()},
                {158, QString()}, {159, QString()}});
    // Entries and receipts that already exist all take DEV 0.
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=0"));
    MainDb().Execute(QStringLiteral("UPDATE QUITTANCES SET DEV=0"));
}

// Gives every cheque the journal held in parameter 65 and empties parameter 161. It needs the
// field JL in CHEQUE, and it overwrites any journal a cheque already has. That is why step 81
// calls it only when the field was missing beforehand.
void upgradesteps070ChequeJournal()
{
    MainDb().Execute(QStringLiteral("UPDATE CHEQUE SET JL=?"), {platform::Val(PrefText(65))});
    WritePrefs({{161, QString()}});
}

// Fallback list, used only when CODECH has no row at all; a table with even one code is not
// completed from it.
const char* const upgradesteps070ChargeCodes[][2] = {
    {"CP.OM", "Ordures ménagères"}, {"CP.EAU", "Eau"}, {"CP.EDF", "Electricité"}, {"CP.MIN", "Minuterie"},
    {"CP.FUE", "Fuel"}, {"CP.GAZ", "Gaz"}, {"CP.RAM", "Ramonage chaudière"}, {"CP.CHA", "Nettoyage chaudière"},
    {"CP.FM", "Femme de ménage"}, {"CP.ENT", "Entreprise de nettoyage"}, {"CP.JAR", "Jardinier"},
    {"CP.PTD", "Petits travaux/Divers"}, {"CP.SYN", "Facture syndic"}, {"CP.COP", "Charges de co-propriété"},
    {"CP.RLO", "bours. solde charges locata"},
};

void upgradesteps070Justifications()
{
    // The order of the statements matters. Leases with flag 0 get the index date, those with flag
    // 1 get Null, and only then is flag 1 reset to 0. With the reset first, a lease with flag 1
    // would wrongly get the index date. For the same reason these statements must not run twice on
    // one database.
    for (const char* sql : {"UPDATE BAIL SET DJUST1=DTINDEX WHERE JUSTIFASSU=0", "UPDATE BAIL SET DJUST1=NULL WHERE JUSTIFASSU=1",
                            "UPDATE BAIL SET JUSTIFASSU=0 WHERE JUSTIFASSU=1",
                            "UPDATE BAIL SET DJUST2=DTINDEX WHERE JUSTIFENTRETIEN=0",
                            "UPDATE BAIL SET DJUST2=NULL WHERE JUSTIFENTRETIEN=1",
                            "UPDATE BAIL SET JUSTIFENTRETIEN=0 WHERE JUSTIFENTRETIEN=1"})
        MainDb().Execute(QLatin1String(sql));
    if (CountRows(QStringLiteral("FROM CODECH")) == 0) {
        for (const auto& code : upgradesteps070ChargeCodes)
            MainDb().Execute(QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES (?, ?)"),
                             {QString::fromUtf8(code[0]), QString::fromUtf8(code[1])});
    }
    WritePrefs({{165, QString()}});
}

// Tells whether CHEQUE exists and has the field JL; a missing table gives false rather than an
// error.
bool upgradesteps070HasChequeJournal()
{
    const platform::db::TableDef cheques = MainDb().TableDefs().Find(QStringLiteral("CHEQUE"));
    return !cheques.isNothing() && cheques.Fields().Contains(u"JL");
}

// A lease as read before the updates. Both rents are amounts per period, not per month, and
// periodicite is the stored code from which the number of months is worked out.
struct SmallRentLease {
    qint32 num;
    QString noBail;
    int periodicite;
    double loyer;
    double loyerAnt;
};

void upgradesteps070SmallRentDuty()
{
    if (!AccountingYearIs(QStringLiteral("2000")))
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NOBAIL, PERIODICITE, LOYER, LOYERANT FROM BAIL WHERE TYPEDB=0"), platform::db::dbOpenSnapshot);
    QList<SmallRentLease> leases;
    for (; !rs.Eof(); rs.MoveNext())
        leases.append({platform::CLng(rs.Value(u"NUM")), ValueText(rs.Value(u"NOBAIL")),
                       qint32(NumberOrZero(rs.Value(u"PERIODICITE"))), NumberOrZero(rs.Value(u"LOYER")),
                       NumberOrZero(rs.Value(u"LOYERANT"))});
    // All leases are in memory before the first update, because the loop changes TYPEDB, the very
    // field the query selects on.
    rs.Close();
    UpgradeProgress progress(QStringLiteral("Mise à jour TALVO-LOYERS"));
    qint64 done = 0;
    for (const SmallRentLease& lease : leases) {
        progress.Show(done++, leases.size());
        // No months means no monthly rent and a division by zero below; such a lease keeps its
        // duty.
        const int months = LeaseMonthsOrLog(83, lease.periodicite, lease.noBail);
        if (months == 0)
            continue;
        // The previous rent decides, and the current one serves only when the previous gives 0.
        // With LOYERANT 0, LOYER 8700 and a quarterly lease, the monthly rent is 2900 and the duty
        // is removed.
        double rent = RoundMtFormat(lease.loyerAnt / months, 0);
        if (rent == 0)
            rent = RoundMtFormat(lease.loyer / months, 0);
        // Exactly 3000 keeps the duty. A lease with both rents at 0 counts as a small rent.
        if (rent < 3000) {
            // Lot and lease change together, so that both carry the same duty kind and rate.
            UpdateFirstLotOfLease(lease.num, QStringLiteral("TYPEDB=2, DB=0"), {});
            MainDb().Execute(QStringLiteral("UPDATE BAIL SET TYPEDB=2, DB=0 WHERE NUM=?"), {lease.num});
        }
    }
}

void upgradesteps070Categories()
{
    MainDb().Execute(QStringLiteral("UPDATE CPT SET NUMCAT=0"));
    WritePrefs({{167, u"0"_qs}});
}

} // namespace

void AddUpgradeSteps070To085(UpgradeStepTable& steps)
{
    steps.Add(70, [] {
        // The rebuild of the accounts' text fields takes a while on a large chart.
        UpgradeProgress progress;
        progress.ShowText(QStringLiteral("Veuillez patienter..."));
        ApplySchemaStep(MainDb(), 70);
        RunStepInTransaction(70, upgradesteps070AdvanceEntry);
    });
    AddPrefsStep(steps, 71, {});
    AddSchemaThenTransactedStep(steps, 72, upgradesteps070Euro);
    steps.AddSchemaStep(73);
    AddPrefsStep(steps, 74, {{160, u"1"_qs}});
    steps.Add(75, [] {
        // Here the schema change runs inside the transaction, along with the update that needs
        // NATURE, unlike step 70, which applies its schema beforehand.
        RunStepInTransaction(75, [] {
            ApplySchemaStep(MainDb(), 75, UpgradeErrors::Reported);
            MainDb().Execute(QStringLiteral("UPDATE CODECH SET NATURE=0"));
        });
    });
    // Undoes the value set by step 74: a database that passes through both ends with 160 at "0".
    AddPrefsStep(steps, 76, {{160, u"0"_qs}});
    steps.Add(77, [] {
        RunStepInTransaction(77, [] {
            ApplySchemaStep(MainDb(), 77, UpgradeErrors::Reported);
            upgradesteps070ChequeJournal();
        });
    });
    AddPrefsStep(steps, 78, {{162, u"0"_qs}, {163, u"0"_qs}});
    steps.Add(79, [] {
        // Only marks the rebuild of the balances as pending, and only in 2001; the version is
        // recorded in any year.
        if (AccountingYearIs(QStringLiteral("2001")))
            SetRebuildSoldesPending(true);
        RecordDbVersion(79);
    });
    AddSchemaPrefsStep(steps, 80, {{164, u"1"_qs}}, UpgradeErrors::Reported);
    steps.Add(81, [] {
        // The cheques' journal, for a database that missed it: filled as when it first came. Known
        // before the schema brings the field, which would hide that it was missing.
        const bool journalMissing = !upgradesteps070HasChequeJournal();
        ApplySchemaStep(MainDb(), 81);
        RunStepInTransaction(81, [journalMissing] {
            upgradesteps070Justifications();
            // The second check, after the schema, covers a field that could not be added: updating
            // a column that does not exist would fail within the transaction.
            if (journalMissing && upgradesteps070HasChequeJournal())
                upgradesteps070ChequeJournal();
        });
    });
    AddTransactedStep(steps, 82, [] {
        // Parameter 166 becomes "-1", the number Visual Basic uses for True, when parameter 12
        // starts with "76", and "0" otherwise, including when parameter 12 is empty.
        WritePrefs({{166, PrefText(12).startsWith(u"76") ? u"-1"_qs : u"0"_qs}});
    });
    AddTransactedStep(steps, 83, upgradesteps070SmallRentDuty);
    AddSchemaThenTransactedStep(steps, 84, upgradesteps070Categories);
    AddSchemaPrefsStep(steps, 85, {}, UpgradeErrors::Reported);
}

} // namespace kvb
