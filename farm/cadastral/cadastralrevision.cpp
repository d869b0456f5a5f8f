#include "farm/cadastral/cadastralrevision.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"

namespace kvb::farm {

namespace {

// The rate of a row's commune: ?2 for non-built land (BATI 1), ?1 otherwise. Rows whose commune
// is gone are left alone. SQLite's round() takes halves away from zero, as the unit format does.
constexpr const char* cadastralRate = "(SELECT CASE WHEN c.BATI=1 THEN ?2 ELSE ?1 END FROM COMMUNE c WHERE c.NUM=%1.NUMCOM)";
constexpr const char* cadastralCommuneExists = " WHERE EXISTS (SELECT 1 FROM COMMUNE c WHERE c.NUM=%1.NUMCOM)";

QByteArray cadastralSql(const char* table, const QString& set)
{
    const QString rate = QString::fromLatin1(cadastralRate).arg(QLatin1String(table));
    return (QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ") + QString(set).replace(QStringLiteral("RATE"), rate)
            + QString::fromLatin1(cadastralCommuneExists).arg(QLatin1String(table)))
        .toUtf8();
}

void cadastralRun(platform::db::Database db, const QByteArray& sql, double built, double nonBuilt)
{
    platform::db::NativeStatement statement(db, sql.constData());
    statement.BindNumber(1, built);
    statement.BindNumber(2, nonBuilt);
    statement.Run();
}

// The land-tax rows of leases that follow their parcels take the sum of their parcels' incomes
// in their commune (0 without parcels there). The parcels have no index: their sums are made
// once, keyed, rather than read again for each row.
void cadastralSynchronise(platform::db::Database db)
{
    const char* steps[] = {
        "DROP TABLE IF EXISTS temp.KVB_PARCELSUMS",
        "CREATE TEMP TABLE KVB_PARCELSUMS (NUMBAIL INTEGER, NUMCOM INTEGER, TOT REAL, PRIMARY KEY (NUMBAIL, NUMCOM))",
        "INSERT INTO temp.KVB_PARCELSUMS SELECT p.NUMBAIL, p.NUMCOM, SUM(p.REVENU) FROM PARCELLE p "
        "WHERE p.NUMBAIL IN (SELECT NUM FROM BAILFERM WHERE SYNCHRO1=1) GROUP BY p.NUMBAIL, p.NUMCOM",
        "UPDATE IMPOT SET REVENU=COALESCE((SELECT s.TOT FROM temp.KVB_PARCELSUMS s WHERE s.NUMBAIL=IMPOT.NUMBAIL "
        "AND s.NUMCOM=IMPOT.NUMCOM),0), ANCREVENU=0 WHERE NUMBAIL IN (SELECT NUM FROM BAILFERM WHERE SYNCHRO1=1)",
        "DROP TABLE temp.KVB_PARCELSUMS",
    };
    for (const char* sql : steps) {
        platform::db::NativeStatement statement(db, sql);
        statement.Run();
    }
}

void cadastralPasses(platform::db::Database db, const QString& set, double built, double nonBuilt, const RevisionPass& pass)
{
    int number = 0;
    for (const char* table : {"IMPOT", "PARCELLE"}) {
        if (pass)
            pass(++number);
        cadastralRun(db, cadastralSql(table, set), built, nonBuilt);
    }
    if (pass)
        pass(++number);
    cadastralSynchronise(db);
}

} // namespace

void ReviseCadastralIncomes(platform::db::Database db, const QString& year, const QString& built, const QString& nonBuilt,
                            const RevisionPass& pass)
{
    platform::db::RunInTransaction([&] {
        cadastralPasses(db, QStringLiteral("ANCREVENU=COALESCE(REVENU,0), REVENU=round(COALESCE(REVENU,0)*(100+RATE)/100)"), ParseMt(built),
                        ParseMt(nonBuilt), pass);
        WritePref(Pref::AnneeDerniereRevisionRevenusCadastraux, year);
        WritePref(Pref::PourcentageBati, built);
        WritePref(Pref::PourcentageNonBati, nonBuilt);
    });
}

void UndoCadastralRevision(platform::db::Database db, const RevisionPass& pass)
{
    const double built = ParseMt(ReadPref(Pref::PourcentageBati));
    const double nonBuilt = ParseMt(ReadPref(Pref::PourcentageNonBati));
    platform::db::RunInTransaction([&] {
        cadastralPasses(db,
                        QStringLiteral("REVENU=CASE WHEN COALESCE(ANCREVENU,0)<>0 THEN ANCREVENU "
                                       "ELSE round(COALESCE(REVENU,0)/(100+RATE)*100) END, "
                                       "ANCREVENU=CASE WHEN COALESCE(ANCREVENU,0)<>0 THEN 0 ELSE ANCREVENU END"),
                        built, nonBuilt, pass);
        for (const Pref pref : {Pref::AnneeDerniereRevisionRevenusCadastraux, Pref::PourcentageBati, Pref::PourcentageNonBati})
            WritePref(pref, QString());
    });
}

} // namespace kvb::farm
