#include "schema/newyear/newyeardb.h"

#include "core/records/books/auxclasses.h"
#include "core/records/prefs/prefs.h"
#include "schema/newyear/newyearfarm.h"
#include "schema/newyear/newyearprefs.h"
#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/error.h"
#include "schema/tariffbuild/tariffbuild.h"
#include "tests/schema/newyearfixture.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using kvb::Pref;

class NewYearDbTest : public kvbtest::NewYearTest {
protected:
    QStringList rows(const QString& sql) { return kvbtest::QueryRows(db, sql); }
};

TEST_F(NewYearDbTest, HoldsTheOfficesFactsAndIsKeptInEurosByThisProgram)
{
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude), QStringLiteral("ETUDE DUPRE"));
    EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), QStringLiteral("16/03/2026"));
    EXPECT_EQ(kvb::ReadPref(Pref::DateReouvertureExercice), QStringLiteral("01/01/2026"));
    EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb), QStringLiteral("378"));
    // "Création d'un compte" needs 62 at 1; statements say euros from the switch-over date on.
    EXPECT_EQ(kvb::ReadPref(Pref::ExerciceClotureSousWindows), QStringLiteral("1"));
    EXPECT_EQ(kvb::ReadPref(Pref::SansMotsDePasse), QStringLiteral("0"));
    EXPECT_EQ(kvb::ReadPref(Pref::EtatBasculementEuro), QStringLiteral("2"));
    EXPECT_EQ(kvb::ReadPref(Pref::DateBasculementEuro), QStringLiteral("01/01/2002"));
    // Never kept in francs: no counter-value printed in them.
    EXPECT_EQ(kvb::ReadPref(Pref::ContrevaleurEnFrf), QStringLiteral("0"));
    // The fee postings levy the CRPCEN contribution on the emoluments.
    EXPECT_EQ(kvb::ReadPref(Pref::RacinesSoumisesCrpcen), QStringLiteral("706"));
}

TEST_F(NewYearDbTest, HoldsTheJournalsTheClassesAndTheNumberRanges)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT JL, NCPT FROM CPT WHERE TYPE=2 ORDER BY JL")),
              (QStringList{"00|58900000", "01|53100000", "03|54210000", "06|54120000", "07|51120000", "12|51210000",
                           "13|51200000", "41|41000000", "70|70000000", "95|58950000"}));
    QStringList classes;
    for (const kvb::AuxClass& auxClass : kvb::ReadClassesAux(db))
        classes += auxClass.ncpt.left(4) + u' ' + auxClass.lib;
    EXPECT_EQ(classes, (QStringList{"4110 CLIENTS", "4111 LOCATAIRES", "4112 PROPRIETAIRES", "4113 LOCATAIRES FERMAGES",
                                    "4114 PROPRIETAIRES FERMAGES"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE<>''")), QStringList{"0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT ALPHA, NUMINDEX, LASTNUM FROM CPTNUM WHERE ALPHA IN ('A', 'M', 'Z') ORDER BY ALPHA")),
              (QStringList{"A|1|0", "M|13|0", "Z|26|0"}));
    // Made on the year's first day, where its entry 1 already stands.
    EXPECT_EQ(rows(QStringLiteral("SELECT Format(DATECREA, 'dd/mm/yyyy') FROM CPT WHERE NCPT='70610000'")),
              QStringList{"01/01/2026"});
}

// Each parameter that names an account or a journal names one of the year's chart: the rent
// collection, the fee notes and the automatic entries look them up and refuse when they are missing.
TEST_F(NewYearDbTest, EveryParameterNamingAnAccountNamesOneOfItsChart)
{
    for (const auto& [num, account] : kvb::NewYearAccountPrefs()) {
        EXPECT_EQ(kvb::ReadPref(Pref(num)), account) << num;
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='' AND TYPE=0 AND NCPT='") + account
                       + QStringLiteral("'")),
                  QStringList{"1"})
            << num << " " << account.toStdString();
    }
    for (const auto& [num, journal] : kvb::NewYearJournalPrefs()) {
        EXPECT_EQ(kvb::ReadPref(Pref(num)), journal) << num;
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE TYPE=2 AND JL='") + journal + QStringLiteral("'")),
                  QStringList{"1"})
            << num << " " << journal.toStdString();
    }
    for (const int num : {379, 382})
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='' AND NCPT='") + kvb::ReadPref(Pref(num))
                       + QStringLiteral("'")),
                  QStringList{"1"})
            << num;
}

// Entry 1 is the carry-forward a closing leaves an office with nothing to carry: one line of no
// amount, already centralised, so that the office's own first entry is number 2.
TEST_F(NewYearDbTest, HoldsEntryOneAsTheCarryForwardOfAnEmptyYear)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT NOECR, Format(ECR.DATE, 'dd/mm/yyyy'), NCPT, NUMJRL, PIECE, LIBELLE, MT, AVANCE, "
                                  "IIf(CENTRALISE, 'oui', 'non') FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM"))
                  .join(u'\n')
                  .toStdString(),
              "1|01/01/2026|12000000|0||R*REPORT A NOUVEAU|0|0|oui");
    EXPECT_EQ(rows(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NCPT='12000000'")), QStringList{"0|0"});
}

// A farm lease can have its rent at once: every French department is there with the usual
// commodities of the prefectoral orders, their prices left to the office; a list the office
// made is never added to.
TEST_F(NewYearDbTest, HoldsTheDepartmentsWithTheirUsualCommodities)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM DEPARTEMENT")), QStringList{"101"});
    for (const char* department : {"01|AIN", "2A|CORSE-DU-SUD", "2B|HAUTE-CORSE", "21|CÔTE-D'OR", "69|RHÔNE", "974|LA RÉUNION",
                                   "976|MAYOTTE"})
        EXPECT_EQ(rows(QStringLiteral("SELECT NODEP, LIB FROM DEPARTEMENT WHERE NODEP='%1'")
                           .arg(QString::fromUtf8(department).section(u'|', 0, 0))),
                  QStringList{QString::fromUtf8(department)});
    EXPECT_EQ(rows(QStringLiteral("SELECT DENREES.LIB, COURS, COURSANT FROM DENREES, DEPARTEMENT WHERE NUMDEP=DEPARTEMENT.NUM "
                                  "AND NODEP='69' ORDER BY DENREES.NUM")),
              (QStringList{"Blé fermage (quintal)|0|0", "Seigle (quintal)|0|0", "Orge (quintal)|0|0", "Avoine (quintal)|0|0",
                           "Maïs (quintal)|0|0", "Lait (hectolitre)|0|0", "Viande de boeuf (kg)|0|0", "Vin (hectolitre)|0|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM DENREES")), QStringList{"808"});

    db.Execute("DELETE FROM DENREES");
    db.Execute("DELETE FROM DEPARTEMENT WHERE NODEP<>'69'");
    kvb::WriteNewYearFarmLists(db);
    EXPECT_EQ(rows(QStringLiteral("SELECT NODEP FROM DEPARTEMENT")), QStringList{"69"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM DENREES")), QStringList{"0"});
}

// Both tariffs come built from the shipped sources, with the indexes the article search and the
// fee computation read them by, and the fixed rows every vintage holds.
TEST_F(NewYearDbTest, HoldsBothTariffsWithTheirIndexes)
{
    const QMap<QString, QStringList> indexes{{QStringLiteral("ARTICLES"), {"NUMTAXENOT", "ARTICLE", "TAB5", "ORDRE"}},
                                             {QStringLiteral("TARIF"), {"ARTICLE", "TAB5"}}};
    for (const char* prefix : {"D2016_", "D2020_"}) {
        for (auto table = indexes.cbegin(); table != indexes.cend(); ++table) {
            const QString name = QLatin1String(prefix) + table.key();
            platform::db::TableDef def = db.TableDefs().Find(name);
            ASSERT_FALSE(def.isNothing()) << name.toStdString();
            QStringList found;
            for (int i = 0; i < def.Indexes().Count(); ++i)
                found.append(def.Indexes().Item(i).Name());
            for (const QString& index : table.value())
                EXPECT_TRUE(found.contains(index)) << name.toStdString() << " " << index.toStdString();
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT NUMTAXENOT FROM ") + QLatin1String(prefix)
                       + QStringLiteral("ARTICLES WHERE NUMTAXENOT>10000 ORDER BY NUMTAXENOT")),
                  (QStringList{"10001", "10002", "10003", "10004", "10005", "10006"}));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT ARTICLE, TAB5, VALVAR FROM D2016_TARIF WHERE ARTICLE='A. 444-91'")),
              QStringList{"A. 444-91|54|S;3.945;6500;1.627;17000;1.085;60000;0.814;"});
    EXPECT_EQ(rows(QStringLiteral("SELECT ARTICLE, TAB5, VALVAR FROM D2020_TARIF WHERE ARTICLE='A. 444-91'")),
              QStringList{"A. 444-91|54|S;3.87;6500;1.596;17000;1.064;60000;0.799;"});
    EXPECT_EQ(rows(QStringLiteral("SELECT ARTICLE, VALVAR FROM D2020_TARIF WHERE ARTICLE LIKE 'A. 444-85 /*' ORDER BY TAB5")),
              (QStringList{"A. 444-85 / T44|113,20", "A. 444-85 / T45|188,66", "A. 444-85 / T46|75,46"}));
}

// The progressive scales the tariff variables name are there undated with their euro values; the
// dated row of S1 the year already holds is left alone.
TEST_F(NewYearDbTest, HoldsTheScalesOfTheTariffVariables)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT NOMVAR, VALVAR, TYPE, TRI FROM VARTAXE WHERE NOMVAR IN ('S2', 'S3', 'NEGO', 'SPB') "
                                  "AND VALDATE IS NULL ORDER BY TRI")),
              (QStringList{"NEGO|S;.05;45735;.025|0|NEGONEGO", "S2|S;.022;3050;.0165;6100;.011;16770;.0055|0|S00002S2",
                           "S3|S;.025;3050;.0165;6100;.011;16770;.0055;121960;.003|0|S00003S3",
                           "SPB|S;1;1;0;7622;1;7622;0;18294;1;18294;0|0|SPBSPB"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR='S1'")),
              QStringList{"S;0.04;6500;0.0165;17000;0.011;60000;0.00825"});
}

// The shipped sources are read whole: no line rejected, no article left without its value.
TEST_F(NewYearDbTest, TheShippedTariffSourcesBuildWithoutRejectNorMissingValue)
{
    const kvb::TariffBuildSources vintages[] = {
        {QStringLiteral(":/tarif/2016/D2016_ARTICLES.csv"), QStringLiteral(":/tarif/2016/D2016_TARIF.csv"), false},
        {QStringLiteral(":/tarif/2020/TAXENOT.csv"), QStringLiteral(":/tarif/2020/TRANCHES.csv"), false}};
    for (int millesime : {1, 2}) {
        const kvb::TariffBuildResult built = kvb::BuildTarifTables(millesime, vintages[millesime - 1]);
        EXPECT_TRUE(built.built) << built.error.toStdString();
        EXPECT_EQ(built.articleRejects + built.valueRejects, 0) << millesime;
        EXPECT_EQ(built.messages, QStringList()) << millesime;
        EXPECT_GT(built.articles, 6) << millesime;
    }
}

// A copy of another office's year of the same dates, in another folder, is the year made for its
// own facts, table by table; a file already at the copy's place is left as it is.
TEST_F(NewYearDbTest, CopiedForAnotherOfficeIsTheYearMadeForIt)
{
    QDir().mkpath(path(QStringLiteral("other")));
    const kvb::NewYearFacts facts{QStringLiteral("ESSAI"), QDate(2026, 3, 16), QDate(2026, 1, 1)};
    platform::db::Database copied = kvb::CopyNewYearDb(db.Name(), path(QStringLiteral("other/COPY.MDB")), facts);
    platform::db::Database made = kvb::CreateNewYearDb(path(QStringLiteral("other/MADE.MDB")), facts);
    const auto sortedRows = [](platform::db::Database year, const QString& table) {
        QStringList rows = kvbtest::QueryRows(year, QStringLiteral("SELECT * FROM [") + table + u']');
        rows.sort();
        return rows;
    };
    ASSERT_EQ(copied.TableDefs().Count(), made.TableDefs().Count());
    for (int i = 0; i < made.TableDefs().Count(); ++i) {
        const QString table = made.TableDefs()[i].Name();
        EXPECT_EQ(sortedRows(copied, table), sortedRows(made, table)) << table.toStdString();
    }
    EXPECT_EQ(kvbtest::QueryRows(copied, QStringLiteral("SELECT PREF FROM PREF WHERE NUM=1")), QStringList{"ESSAI"});
    copied.Close();
    made.Close();

    EXPECT_THROW(kvb::CopyNewYearDb(db.Name(), path(QStringLiteral("other/MADE.MDB")), facts), platform::Error);
    EXPECT_EQ(kvbtest::QueryFileRows(path(QStringLiteral("other/MADE.MDB")), QStringLiteral("SELECT PREF FROM PREF WHERE NUM=1")),
              QStringList{"ESSAI"});
}

} // namespace
