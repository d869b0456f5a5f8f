#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"
#include "reports/dashboard/tdbcomplement.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/printjobfixture.h"
#include "tests/reports/annex/annexfixture.h"

#include <gtest/gtest.h>

namespace {

// The 2011 dashboard printed into a job: the office's type, its first page and its line C.
class AnnexDashboard : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(9); });
        writeFormulas("TDB_2011", "N294=NUM512\r\nN530=NUM7061\r\nN139=N530\r\n");
        for (const char* page : {"TDB1_2011.for", "TDB3_2011.for", "TDB4_2011.for", "TDB2_2011.for"}) {
            kvb::PageLayoutFile layout;
            layout.LayoutVersion = 2;
            layout.Texts = {kvbtest::LayoutText(15, 15, 120, 8, "[530")};
            ASSERT_TRUE(kvbtest::WritePageLayout(path(QStringLiteral("data/Anx/") + QString::fromLatin1(page)),
                                                 kvbtest::EncodePageLayout(layout)));
        }
    }
    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvb::TdbAlertLineC() = 0;
        kvb::TdbFirstPage() = 0;
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AnnexOfficeTest::TearDown();
    }
};

TEST_F(AnnexDashboard, TheOfficeTypeDecidesVariables294And530)
{
    const struct {
        const char* type;
        double v294, v530;
    } cases[] = {{"SCP", -1400, 700 + 1400}, {"", -1400, 700 + 1400}, {"SELARL", 0, 700}};
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref(366), QString::fromLatin1(c.type));
        kvb::OpenPrintJob(QStringLiteral("Tableau de bord"));
        kvb::NewPrintPage();
        kvb::EndPrintPage();
        ASSERT_TRUE(kvb::CalcAnnexe("TDB_2011", "15/04/2024", QString(), 0, db)) << c.type;
        kvb::ClosePrintJob();
        const auto& v = kvb::LayoutValues().AnnexValues;
        EXPECT_DOUBLE_EQ(v[294], c.v294) << c.type;
        EXPECT_DOUBLE_EQ(v[530], c.v530) << c.type;
        EXPECT_EQ(kvb::TdbFirstPage(), 2) << "the page after the one already in the job";
        EXPECT_DOUBLE_EQ(kvb::TdbAlertLineC(), 700) << "line C as computed, before the office's rule";
    }
}

TEST_F(AnnexDashboard, ComputingWithoutPrintingLeavesTheValuesAndTheLastPrintAlone)
{
    kvb::WritePref(kvb::Pref(366), QStringLiteral("SCP"));
    kvb::TdbAlertLineC() = 12.5;
    kvb::AnnexRun().ComputeOnly = true;
    ASSERT_TRUE(kvb::CalcAnnexe("TDB_2011", "15/04/2024", QString(), 0, db));
    kvb::AnnexRun() = kvb::AnnexRunState();
    EXPECT_DOUBLE_EQ(kvb::LayoutValues().AnnexValues[530], 700);
    EXPECT_DOUBLE_EQ(kvb::TdbAlertLineC(), 12.5);
}

TEST_F(AnnexDashboard, TheExportWritesTheExchangeFileAndPrintsNothing)
{
    kvb::WritePref(kvb::Pref(366), QStringLiteral("SCP"));
    const QString file = path(QStringLiteral("TDB_202404.TXT"));
    kvb::TdbExchangeFile() = file;
    const bool exported = kvb::CalcAnnexe("TDB_2011", "15/04/2024", QString(), 1, db);
    kvb::TdbExchangeFile().clear();
    ASSERT_TRUE(exported);
    EXPECT_EQ(kvb::TdbFirstPage(), 0) << "no page printed";
    const auto key = [&file](const char* section, const char* name) {
        return kvb::ReadIniKey(QString::fromLatin1(section), QString::fromLatin1(name), "?", file);
    };
    EXPECT_EQ(key("SYNTHESE", "COMPTERESULTATCUMULEXERCICEREMUNERATIONCHSOCIALESNOTAIRESSEL"), "-2100,00")
        << "after the office's rule, as printed";
    EXPECT_NE(key("INFORMATIONSCOMPLEMENTAIRES", "COMPTESCLIENTSNBMVTCOMPTE475NOMBRECOMPTE"), "?") << "the complementary page's keys";
    EXPECT_EQ(key("ENTETE", "DATECOMPTABLE"), "15/04/2024");
}

} // namespace
