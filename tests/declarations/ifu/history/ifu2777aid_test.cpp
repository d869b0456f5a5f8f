// The monthly 2777 aid: the two bases in whole units by the kinds of beneficiary, the page and its
// title by vintage, and the payment kind recorded for the month.
#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "declarations/ifu/history/ifu2777aid.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/declarations/ifu/ifuhistoryfixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::LevyRow;

// Sets up what a complete run of the aid touches: the print engine, the output dialog, the office
// folders and the levy rate. The tests of the bases call the calculation directly and use only the
// database.
class Ifu2777AidTest : public kvbtest::IfuHistoryTest {
protected:
    void SetUp() override
    {
        IfuHistoryTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // The double takes the place of the output dialog. It collects the titles it is shown and,
        // with its cancel flag set, answers as a user who gives up.
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        // dataKey() reads IFU_DATA.TXT through OfficeFolders(), so the folders have to be set
        // before any test body runs.
        kvb::InitOfficeFolders();
        // The rate is stored as text with a decimal comma. Run2777Aid takes no rate as an
        // argument, whereas the tests of Compute2777Bases pass 12.8 themselves.
        kvb::WritePref(kvb::Pref::IfuTauxPrelevementObligatoire, QStringLiteral("12,80"));
    }

    void TearDown() override
    {
        // The double is a member of the fixture, so the global pointer must be cleared before the
        // fixture is destroyed and leaves it dangling.
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        IfuHistoryTest::TearDown();
    }

    // Loads a monthly history; the year text stays empty because it does not serve a monthly
    // period. The accounting date is fixed at 15 March 2024, so the result does not depend on the
    // day the tests run.
    kvb::IfuHistory month(const QString& label = QStringLiteral("02/2024"))
    {
        kvb::IfuHistory history;
        history.Load(kvb::IfuChosenPeriod(false, label, QString(), QDate(2024, 3, 15)));
        return history;
    }

    QString printed()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.join('\n');
    }

    // Sections are named after the first day of the month, such as 01/02/2024. The default "-"
    // stands for a missing key and cannot be confused with a recorded code.
    QString dataKey(const QString& section)
    {
        return kvb::ReadIniKey(section, "TYPEPAIEMENT", "-", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    kvbtest::PdfOutput output;
};

TEST_F(Ifu2777AidTest, BasesByKindOfBeneficiary)
{
    struct Case {
        const char* name;
        LevyRow row;
        double compulsory, social;
    };
    const QDate day(2024, 2, 10);
    // A line enters the compulsory base when it bears that levy at the standard rate. A
    // non-resident taxed at another rate, here 15 or 0, stays out, with or without a levy. The
    // social base depends on the social levies alone, so one line may count in both bases, in one
    // or in neither. Rounding goes to the nearest unit: 1234.49 gives 1234 and 1234.51 gives 1235.
    const Case cases[] = {
        {"both levies", {.date = day, .interet = 100, .assiette = 100, .prel1 = 12.8, .prel2 = 17.2, .components = {9.2, 0.5, 7.5}}, 100, 100},
        {"social levies only", {.date = day, .interet = 100, .assiette = 100, .prel2 = 17.2, .components = {9.2, 0.5, 7.5}}, 0, 100},
        {"the compulsory levy only", {.date = day, .interet = 100, .assiette = 100, .prel1 = 12.8}, 100, 0},
        {"a non-resident at a reduced rate", {.date = day, .interet = 100, .assiette = 100, .taux1 = 15, .prel1 = 15, .pays = "BELGIQUE"}, 0, 0},
        {"a non-resident at the standard rate", {.date = day, .interet = 100, .assiette = 100, .prel1 = 12.8, .pays = "BELGIQUE"}, 100, 0},
        {"a non-resident at a reduced rate without levy", {.date = day, .interet = 100, .assiette = 100, .taux1 = 0, .pays = "BELGIQUE"}, 0, 0},
        {"bases rounded to units", {.date = day, .interet = 1234.49, .assiette = 1234.49, .prel1 = 158.01, .prel2 = 212.33, .components = {1}}, 1234, 1234},
        {"rounded up", {.date = day, .interet = 1234.51, .assiette = 1234.51, .prel1 = 158.02, .prel2 = 212.34, .components = {1}}, 1235, 1235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of the earlier cases would add to the bases of the current one.
        db.Execute("DELETE FROM IFU_IMPOT");
        // The table is constant and the beneficiary's number is known only once the record is
        // created, so the case is copied and completed here.
        LevyRow row = c.row;
        row.benef = benef("MARTIN");
        levy(row);
        const kvb::Ifu2777Bases bases = kvb::Compute2777Bases(month(), 12.8);
        EXPECT_DOUBLE_EQ(bases.compulsory, c.compulsory);
        EXPECT_DOUBLE_EQ(bases.social, c.social);
    }
}

TEST_F(Ifu2777AidTest, ALineAndItsReversalCountInNeitherBase)
{
    const qint32 who = benef("MARTIN");
    usual(who, QDate(2024, 2, 10), 5);
    // The reversal negates the amounts but leaves the social components positive. The bases must
    // still cancel out: 100 - 100 for the first beneficiary, then 3 x 100 for the second, which
    // gives 300 in both.
    levy({.benef = who, .date = QDate(2024, 2, 11), .noEcr = 6, .interet = -100, .assiette = -100, .prel1 = -12.8, .prel2 = -17.2,
          .components = {9.2, 0.5, 7.5, 0, 0}, .contrepasse = 1});
    usual(benef("DURAND"), QDate(2024, 2, 12), 7, 3);
    const kvb::Ifu2777Bases bases = kvb::Compute2777Bases(month(), 12.8);
    EXPECT_DOUBLE_EQ(bases.compulsory, 300);
    EXPECT_DOUBLE_EQ(bases.social, 300);
}

TEST_F(Ifu2777AidTest, PrintsThePageAndRecordsThePaymentKind)
{
    // The factor 12.3456 applies to a line of 100, so the base is 1234.56 and prints as 1 235,00.
    usual(benef("MARTIN"), QDate(2024, 2, 10), 5, 12.3456);
    // The month's row must exist beforehand: the run fills in its VRTCHQ and does not create the
    // row.
    db.Execute("INSERT INTO IFU_VRT (DATE, MT) VALUES (?, 10)", {QDate(2024, 2, 1)});
    // The order matters: the second pass finds the 100 left by the first and must replace it with
    // 101, in the table as well as in the text file.
    for (const bool cheque : {false, true}) {
        SCOPED_TRACE(cheque);
        ASSERT_TRUE(kvb::Run2777Aid(month(), "02/2024", cheque));
        const QString page = printed();
        EXPECT_TRUE(page.contains("[Déclaration mensuelle 2777]")) << page.toStdString();
        EXPECT_TRUE(page.contains("[Période : 02/2024]"));
        EXPECT_TRUE(page.contains("font Courier New 8 b1 i0 u1\ntext 10,100,310,115 [Nature de la retenue] 0"));
        EXPECT_TRUE(page.contains("text 310,100,460,115 [Assiette] 1"));
        // Labels run from 10 to 310 and amounts from 310 to 460. Lines are 15 units high, so the
        // second base starts at 140, where the first one ends.
        EXPECT_TRUE(page.contains("text 10,125,310,140 [- Prélèvement obligatoire] 0\ntext 310,125,460,140 [1 235,00] 2"));
        EXPECT_TRUE(page.contains("text 10,140,310,155 [- Prélèvements sociaux] 0\ntext 310,140,460,155 [1 235,00] 2"));
        const int code = cheque ? 101 : 100;
        EXPECT_EQ(number("SELECT VRTCHQ FROM IFU_VRT WHERE DATE=?", {QDate(2024, 2, 1)}), code);
        EXPECT_EQ(dataKey("01/02/2024"), QString::number(code));
    }
    // The dialog is shown once per run, hence the same title twice.
    EXPECT_EQ(output.titles, QStringList({"Déclaration mensuelle 2777", "Déclaration mensuelle 2777"}));
}

TEST_F(Ifu2777AidTest, TheOnlineVintageTitlesTheAid)
{
    // The title changes with the MILLESIME key alone; the other tests do not write this file and
    // get the plain title.
    makeFile("data/ANX/IFU/IFU.TXT", "[2777]\r\nMILLESIME=2018\r\n");
    usual(benef("MARTIN"), QDate(2024, 2, 10));
    // The run still succeeds and prints although there is no row to record the payment kind in.
    ASSERT_TRUE(kvb::Run2777Aid(month(), "02/2024", false));
    EXPECT_TRUE(printed().contains("[Aide à la télédéclaration mensuelle 2777]"));
    EXPECT_EQ(dataKey("01/02/2024"), "-") << "a month without its IFU_VRT row records nothing";
}

TEST_F(Ifu2777AidTest, NothingWithoutBeneficiaryOrOnCancel)
{
    EXPECT_FALSE(kvb::Run2777Aid(month(), "02/2024", false));
    EXPECT_TRUE(output.titles.isEmpty()) << "no dialog for an empty month";
    usual(benef("MARTIN"), QDate(2024, 2, 10));
    // The row has to be there for the last check to mean something: without it nothing would be
    // recorded even if the cancel were ignored.
    db.Execute("INSERT INTO IFU_VRT (DATE, MT) VALUES (?, 10)", {QDate(2024, 2, 1)});
    output.cancel = true;
    EXPECT_FALSE(kvb::Run2777Aid(month(), "02/2024", false));
    EXPECT_TRUE(value("SELECT VRTCHQ FROM IFU_VRT").isNull()) << "nothing recorded";
}

} // namespace
