// The dashboard's exchange file as the statistics service reads it: the header, cells written as
// amounts or turned round, the prior-year column, the date thresholds, the fee count, and a
// second run over the same file.
#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "print/layout/reportheaderentryno.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/dashboard/csnstatfile.h"
#include "tests/reports/annex/annexfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class CsnStatFile : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvb::LayoutValues().AnnexValues.fill(0);
        for (auto& column : kvb::LayoutValues().AnnexColumns)
            column.fill(0);
        file = path(QStringLiteral("TDB_202401.TXT"));
        kvb::WritePref(kvb::Pref(16), "12345");
        kvb::WritePref(kvb::Pref(17), "1234");
    }

    void TearDown() override
    {
        kvb::LayoutValues().AnnexValues.fill(0);
        for (auto& column : kvb::LayoutValues().AnnexColumns)
            column.fill(0);
        AnnexOfficeTest::TearDown();
    }

    QString key(const char* section, const char* name) const
    {
        return kvb::ReadIniKey(QString::fromLatin1(section), QString::fromLatin1(name), "?", file);
    }

    void feeLine(const char* date, const char* cpt, double mt, const platform::Variant& stat)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, MT, STAT) VALUES (1, 'F1', ?, ?, ?, ?)",
                   {platform::CDate(QString::fromLatin1(date)), QString::fromLatin1(cpt), mt, stat});
    }

    QString file;
};

TEST_F(CsnStatFile, CellsPriorYearAndThresholds)
{
    auto& cells = kvb::LayoutValues().AnnexValues;
    auto& prior = kvb::LayoutValues().AnnexColumns[2];
    cells[139] = -1234.567;
    cells[282] = -1234.567;
    cells[530] = 50;
    cells[500] = 12;
    cells[510] = 34;
    prior[282] = 20;
    prior[530] = 60;
    prior[500] = 7;
    const struct {
        const char* date;
        const char* synthesisIs;   // COMPTEBILANACOMPTESIS
        const char* priorIs;       // the same, prior year
        const char* priorNotaries; // COMPTERESULTATCUMULEXERCICEREMUNERATIONCHSOCIALESNOTAIRESSEL, prior year
        const char* reserves;
    } cases[] = {
        {"31/12/2010", "0", "0", "0", "0"},
        {"31/01/2011", "12,00", "0", "-60,00", "34,00"},
        {"31/01/2012", "12,00", "7,00", "-60,00", "34,00"},
    };
    for (const auto& c : cases) {
        QFile::remove(file);
        kvb::WriteCsnStatFile(QString::fromLatin1(c.date), file, db);
        EXPECT_EQ(key("SYNTHESE", "COMPTEBILANACOMPTESIS"), c.synthesisIs) << c.date;
        EXPECT_EQ(key("SYNTHESERAPPELANNEEPRECEDENTE", "COMPTEBILANACOMPTESIS"), c.priorIs) << c.date;
        EXPECT_EQ(key("SYNTHESERAPPELANNEEPRECEDENTE", "COMPTERESULTATCUMULEXERCICEREMUNERATIONCHSOCIALESNOTAIRESSEL"), c.priorNotaries)
            << c.date;
        EXPECT_EQ(key("SYNTHESE", "COMPTERESULTATCUMULEXERCICEREMUNERATIONCHSOCIALESNOTAIRESSEL"), "-50,00") << c.date;
        EXPECT_EQ(key("RESSOURCES", "RESERVES"), c.reserves) << c.date;
    }
    EXPECT_EQ(key("FONDSDETENUSETDISPOS", "COUVFONDSDETENUSTOTALC"), "-1234,57");
    EXPECT_EQ(key("SYNTHESE", "COMPTERESULTATCUMULMOISCHARGESEXPLOITATION"), "1234,57") << "a minus cell";
    EXPECT_EQ(key("SYNTHESERAPPELANNEEPRECEDENTE", "COMPTERESULTATCUMULMOISCHARGESEXPLOITATION"), "-20,00");
    EXPECT_EQ(key("SYNTHESERAPPELANNEEPRECEDENTE", "COMPTERESULTATCUMULEXERCICENOMBRETAXE"), "0");
    EXPECT_EQ(key("FONDSROULEMENT", "TOTALN"), "0,00") << "zero is written, never left empty";
    EXPECT_EQ(key("ENTETE", "CODECRPCEN"), "012345");
    EXPECT_EQ(key("ENTETE", "CODECSN"), "001234");
    EXPECT_EQ(key("ENTETE", "NOVERSION"), "6.0");
    EXPECT_EQ(key("ENTETE", "NUMERODERNIEREECRITURE").size(), 30);
}

TEST_F(CsnStatFile, FeeCountAndASecondRun)
{
    kvb::WritePref(kvb::Pref(58), "01/01/2024");
    for (int i = 0; i < 10; ++i)
        feeLine("10/02/2024", "70620000", 100, i % 2 ? "TI/92" : "");
    feeLine("11/02/2024", "70621000", -100, "TI/36");  // credit notes
    feeLine("11/02/2024", "70621000", -50, "TI/36");
    feeLine("11/02/2024", "70620000", 0, "TI/92");     // no amount
    feeLine("11/02/2024", "70620000", 100, platform::Variant::Null()); // no category
    feeLine("11/02/2024", "70630000", 100, "TI/92");   // not an emolument account
    EXPECT_EQ(kvb::CsnFeeCount(db), 8);
    kvb::WriteCsnStatFile("31/01/2024", file, db);
    kvb::WriteCsnStatFile("31/01/2024", file, db);
    EXPECT_EQ(key("SYNTHESE", "COMPTERESULTATCUMULEXERCICENOMBRETAXE"), "8");
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll().count("COUVFONDSDETENUSTOTALC="), 1) << "one copy of each key";
}

} // namespace
