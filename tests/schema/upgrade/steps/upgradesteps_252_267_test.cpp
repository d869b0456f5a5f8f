// Steps 252 to 267: their cases, each step run alone on the database made at 251.
#include "tests/schema/upgrade/steps/levychainfixture.h"

#include "core/records/prefs/prefs.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"

#include <QFile>

namespace {

using kvbtest::LevyChainTest;

class LevySteps252Test : public LevyChainTest {
protected:
    void WriteFile(const QString& relative, const QByteArray& bytes)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

TEST_F(LevySteps252Test, TheFeeTemplateMovesIntoTheTemplatesOutsideTheCfpArea)
{
    for (const bool cfp : {true, false}) {
        kvb::WritePref(kvb::Pref(12), cfp ? QStringLiteral("98714") : QStringLiteral("75001"));
        WriteFile("data/ANX/ACCNOT2.CAN", "TEMPLATE");
        QDir().mkpath(path("data/Canevas"));
        RunStep(252);
        EXPECT_EQ(QFile::exists(path("data/ANX/ACCNOT2.CAN")), cfp);
        EXPECT_EQ(QFile::exists(path("data/Canevas/ACCNOT2.CAN")), !cfp);
        EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=46"), "252");
    }
}

TEST_F(LevySteps252Test, TheCivilitiesAreAddedAtEachRunAndLoseTheirFinalComma)
{
    RunStep(255);
    RunStep(255);
    EXPECT_EQ(Rows("TITRE"), 32);
    RunStep(266);
    EXPECT_EQ(Value("SELECT NOMTITRE FROM TITRE WHERE CODETITRE=1"), "Chère Madame");
    EXPECT_EQ(Value("SELECT NOMTITRE FROM TITRE WHERE CODETITRE=3"), "Chère Madame, Cher Monsieur");
}

TEST_F(LevySteps252Test, EveryClosingOfADayTakesTheDayTypeOfItsLastClosing)
{
    RunStep(257);
    platform::db::Database db = kvb::MainDb();
    for (const auto& [day, noecr, type] : {std::tuple{3, 10, 0}, std::tuple{3, 30, 1}, std::tuple{3, 20, 0},
                                           std::tuple{4, 40, 0}})
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR, TYPEJOURNEE) VALUES (?, ?, ?)", {QDate(2013, 6, day), noecr, type});
    RunStep(262);
    EXPECT_EQ(Rows("CLOJ", "TYPEJOURNEE2=1"), 3);
    EXPECT_EQ(Rows("CLOJ", "TYPEJOURNEE2=0 AND NOECR=40"), 1);
}

TEST_F(LevySteps252Test, TheArchiveGetsTheEntryReferenceAndTheEdiLimitIsCappedAt90)
{
    for (const auto& [limit, capped] : {std::pair{"150", "90"}, std::pair{"90", "90"}, std::pair{"45,5", "45,5"}}) {
        kvb::WritePref(kvb::Pref(258), QString::fromLatin1(limit));
        RunStep(261);
        EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=258"), QString::fromLatin1(capped)) << limit;
    }
    RunStep(257);
    RunStep(262);
    platform::db::Database archive = OpenArchive();
    archive.Execute("INSERT INTO ECR (NOECR, REFSAISIE) VALUES (1, '')");
    EXPECT_EQ(archive.TableDefs()[QStringLiteral("ECR")].Fields()[QStringLiteral("REFSAISIE")].Size(), 3);
    archive.Close();
}

struct Label263Case {
    const char* name;
    const char* stored;             // the reconciliation row's label
    QList<const char*> lineLabels;  // the entry lines of the row's date, number and amount
    const char* expected;
};

void PrintTo(const Label263Case& c, std::ostream* os) { *os << c.name; }

class Label263Cases : public LevySteps252Test, public ::testing::WithParamInterface<Label263Case> {};

TEST_P(Label263Cases, TheLabelComesBackWholeOnlyFromTheOneLineThatBeginsWithIt)
{
    const Label263Case& c = GetParam();
    platform::db::Database db = kvb::MainDb();
    const QDate day(2013, 6, 3);
    for (const char* label : c.lineLabels)
        db.Execute("INSERT INTO ECR (NOECR, [DATE], MT, LIBELLE) VALUES (7, ?, -12.5, ?)", {day, QString::fromUtf8(label)});
    // Lines of another number, amount or date never count.
    db.Execute("INSERT INTO ECR (NOECR, [DATE], MT, LIBELLE) VALUES (8, ?, -12.5, 'VIREMENT DUPONT AUTRE')", {day});
    db.Execute("INSERT INTO ECR (NOECR, [DATE], MT, LIBELLE) VALUES (7, ?, -12.6, 'VIREMENT DUPONT AUTRE')", {day});
    db.Execute("INSERT INTO RBQ (NOECR, [DATE], MT, LIBELLE) VALUES (7, ?, -12.5, ?)", {day, QString::fromUtf8(c.stored)});
    RunStep(263);
    EXPECT_EQ(Value("SELECT LIBELLE FROM RBQ"), QString::fromUtf8(c.expected));
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=352"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Step263, Label263Cases,
    ::testing::Values(Label263Case{"one", "VIREMENT DUPONT", {"VIREMENT DUPONT JEAN-PIERRE ET MARIE"},
                                   "VIREMENT DUPONT JEAN-PIERRE ET MARIE"},
                      Label263Case{"two", "VIREMENT DUPONT", {"VIREMENT DUPONT A", "VIREMENT DUPONT B"}, "VIREMENT DUPONT"},
                      Label263Case{"none", "VIREMENT MARTIN", {"VIREMENT DUPONT A"}, "VIREMENT MARTIN"},
                      Label263Case{"wildcards", "REF [A*B]? #1", {"REF [A*B]? #1 SUITE"}, "REF [A*B]? #1 SUITE"},
                      Label263Case{"wildcardsMatchThemselves", "REF *", {"REF X SUITE"}, "REF *"},
                      Label263Case{"quote", "L'ETUDE", {"L'ETUDE DE MAITRE X"}, "L'ETUDE DE MAITRE X"}),
    [](const ::testing::TestParamInfo<Label263Case>& info) { return std::string(info.param.name); });

struct FeeLines265Case {
    const char* name;
    QList<std::pair<const char*, const char*>> lines; // (NUMFAC, CPT)
    int left;
};

void PrintTo(const FeeLines265Case& c, std::ostream* os) { *os << c.name; }

class FeeLines265Cases : public LevySteps252Test, public ::testing::WithParamInterface<FeeLines265Case> {};

TEST_P(FeeLines265Cases, FeeLinesWithoutAccountGoOnceAnInvoicedOneHasNone)
{
    const FeeLines265Case& c = GetParam();
    for (const auto& [numfac, cpt] : c.lines)
        kvb::MainDb().Execute("INSERT INTO LIGNES_TAXE (NUMFAC, CPT) VALUES (?, ?)",
                              {QString::fromLatin1(numfac), QString::fromLatin1(cpt)});
    RunStep(265);
    EXPECT_EQ(Rows("LIGNES_TAXE"), c.left);
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=46"), "265");
}

INSTANTIATE_TEST_SUITE_P(
    Step265, FeeLines265Cases,
    ::testing::Values(FeeLines265Case{"noneInvoiced", {{"", ""}, {"", "70620000"}, {"P001", ""}}, 3},
                      FeeLines265Case{"oneInvoiced", {{"F00012", ""}, {"", ""}, {"", "70620000"}}, 1},
                      FeeLines265Case{"creditNote", {{"A00003", ""}, {"F00012", "70620000"}}, 1},
                      FeeLines265Case{"allWithAccounts", {{"F00012", "70620000"}}, 1}),
    [](const ::testing::TestParamInfo<FeeLines265Case>& info) { return std::string(info.param.name); });

TEST_F(LevySteps252Test, TheIlatIndexGoesIntoTheRentIndexDatabaseAndItsAbsenceIsNoFault)
{
    RunStep(267);
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=46"), "267");

    QDir().mkpath(path("data/Gestion"));
    platform::db::Database indices = platform::db::Database::Create(path("data/Gestion/Indice.MDB"));
    indices.Execute("CREATE TABLE INDICE (TRIMESTRE TEXT(7), INDICE DOUBLE)");
    indices.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE) VALUES ('2011/3', 1624)");
    indices.Close();
    RunStep(267);
    indices = platform::db::Database::Open(path("data/Gestion/Indice.MDB"));
    platform::db::Recordset rs = indices.OpenRecordset("SELECT ILAT FROM INDICE", platform::db::dbOpenSnapshot);
    EXPECT_DOUBLE_EQ(platform::CDbl(rs.Value(u"ILAT")), 103.64);
    rs.Close();
    indices.Close();
}

} // namespace
