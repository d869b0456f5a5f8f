#include "schema/newyear/newyeardb.h"

#include "core/records/auxclasses.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using kvb::Pref;

class NewYearDbTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("data")));
        db = kvb::CreateNewYearDb(path(QStringLiteral("data/KVB.MDB")),
                                  {QStringLiteral("ETUDE DUPRE"), QDate(2026, 3, 16), QDate(2026, 1, 1)});
        kvb::InstallMainDb(db);
    }
    void TearDown() override
    {
        kvb::ForgetMainDb();
        db.Close();
        ProgramTreeTest::TearDown();
    }

    QStringList rows(const QString& sql) { return kvbtest::QueryRows(db, sql); }

    platform::db::Database db;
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
}

TEST_F(NewYearDbTest, HoldsTheJournalsTheClassesAndTheNumberRanges)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT JL, NCPT FROM CPT WHERE TYPE=2 ORDER BY JL")),
              (QStringList{"00|58900000", "01|53100000", "12|51210000", "13|51200000", "41|41000000", "70|70000000",
                           "95|58950000"}));
    QStringList classes;
    for (const kvb::AuxClass& auxClass : kvb::ReadClassesAux(db))
        classes += auxClass.ncpt.left(4) + u' ' + auxClass.lib;
    EXPECT_EQ(classes, (QStringList{"4110 CLIENTS", "4111 LOCATAIRES", "4112 PROPRIETAIRES"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE<>''")), QStringList{"0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT ALPHA, NUMINDEX, LASTNUM FROM CPTNUM WHERE ALPHA IN ('A', 'M', 'Z') ORDER BY ALPHA")),
              (QStringList{"A|1|0", "M|13|0", "Z|26|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Format(DATECREA, 'dd/mm/yyyy') FROM CPT WHERE NCPT='70610000'")),
              QStringList{"16/03/2026"});
}

} // namespace
