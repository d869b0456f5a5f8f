// Steps 200 to 226: the last movement of each account, the regime of the statistics codes, the
// templates and projects with regime-prefixed codes, the indexes of the fee notes.
#include "tests/schema/upgrade/steps/goldenfiles.h"
#include "tests/schema/upgrade/steps/latechainfixture.h"

#include "core/records/year/archivenames.h"

namespace {

using kvbtest::LateChainTest;

class Steps200To226Test : public LateChainTest {
protected:
    void AddLine(qint32 account, const QString& label, const QString& date, int noecr = 1, int avance = 0)
    {
        kvb::MainDb().Execute("INSERT INTO ECR (NUMCPT, LIBELLE, [DATE], NOECR, AVANCE) VALUES (?, ?, ?, ?, ?)",
                              {account, label, platform::CDate(date), noecr, avance});
    }
};

TEST_F(Steps200To226Test, Step212TakesTheLatestMovementOfEachAccount)
{
    kvb::WritePref(kvb::Pref(2), u"31/12/2006"_qs);
    platform::db::Database db = kvb::MainDb();
    for (int num = 1; num <= 5; ++num)
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (?, ?, '')", {num, QStringLiteral("5120000%1").arg(num)});
    AddLine(1, u"R*31/12/2005 REPORT"_qs, u"01/01/2006"_qs);
    AddLine(1, u"HONORAIRES"_qs, u"15/03/2006"_qs);
    AddLine(2, u"R*31/12/2005"_qs, u"02/01/2006"_qs);
    AddLine(3, u"AVANCE"_qs, u"20/06/2006"_qs, 1, 1);
    AddLine(3, u"VIREMENT"_qs, u"20/07/2006"_qs, 800001);
    AddLine(3, u"ACHAT"_qs, u"10/02/2006"_qs);
    // Account 4 has no line this year: its last one is in the archive; 5 has none at all.
    QDir().mkpath(path(u"data/ANT"_qs));
    platform::db::Database archive = platform::db::Database::Create(kvb::ArchDbPath());
    archive.Execute("CREATE TABLE ECR (NUM COUNTER, NUMCPT LONG, [DATE] DATETIME)");
    archive.Execute("INSERT INTO ECR (NUMCPT, [DATE]) VALUES (4, #11/30/2005#)");
    archive.Execute("INSERT INTO ECR (NUMCPT, [DATE]) VALUES (4, #12/31/2007#)");
    archive.Close();

    RunLateStep(212);

    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT NUM, DERNMVT FROM CPT ORDER BY NUM"_qs),
              (QStringList{u"1|15/03/2006"_qs, u"2|31/12/2005"_qs, u"3|10/02/2006"_qs, u"4|30/11/2005"_qs, u"5|"_qs}));
}

TEST_F(Steps200To226Test, Step216PrefixesEachStatisticsCodeOnce)
{
    platform::db::Database db = kvb::MainDb();
    for (const char* stat : {"92", "XX", "TI/92", ""})
        db.Execute("INSERT INTO LIGNES_TAXE (STAT) VALUES (?)", {QString::fromLatin1(stat)});
    RunLateStep(216);
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT STAT FROM LIGNES_TAXE ORDER BY NUM"_qs),
              (QStringList{u"TI/92"_qs, u"TI/XX"_qs, u"TI/92"_qs, QString()}));
    EXPECT_EQ(kvb::ReadDbVersion(), 216);
}

// The templates and projects of the test data folder, converted, equal the golden files.
TEST_F(Steps200To226Test, Step218PrefixesTheCodesOfTemplatesAndProjectsAsTheGoldenFilesSay)
{
    const QString source = QStringLiteral(KVB_STEPS_TEST_DATA "/step218");
    for (const QString& folder : {u"Canevas"_qs, u"Projets"_qs}) {
        QDir().mkpath(path(u"data/"_qs + folder));
        for (const QFileInfo& file : QDir(source + u"/in/"_qs + folder).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(file.filePath(), path(u"data/"_qs + folder + u"/"_qs + file.fileName())));
    }
    RunLateStep(217);
    RunLateStep(218);
    EXPECT_EQ(kvb::ReadDbVersion(), 218);
    EXPECT_EQ(kvbtest::ExpectGoldenFiles(source, path(u"data"_qs)), 4);
}

TEST_F(Steps200To226Test, Step224MakesOnlyTheMissingIndexesOfTheFeeNotes)
{
    RunLateStep(224);
    EXPECT_EQ(kvb::ReadDbVersion(), 224);
    RunLateStep(224);
    EXPECT_EQ(kvb::ReadDbVersion(), 224);
    const QStringList structure = kvbtest::EarlyChainStructure(kvb::MainDb());
    EXPECT_TRUE(structure.contains(u"TAXE index CANEVAS CANEVAS"_qs)) << qPrintable(structure.join(u'\n'));
    EXPECT_TRUE(structure.contains(u"TAXE index REF REF"_qs));
}

TEST_F(Steps200To226Test, Step222WritesTheReferenceTemplateOfEachPrefixFromAnEmptyName)
{
    kvb::WritePref(kvb::Pref(2), u"31/12/2006"_qs);
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO TAXE (NUM, CANEVAS) VALUES (1, 'VENTE')");
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, STAT, CPT, DATEKVB) VALUES (1, 'TI/92', '70620000', #12/20/2006#)");
    QDir().mkpath(path(u"data/Canevas"_qs));
    platform::WriteTextFile(path(u"data/Canevas/VENTE.can"_qs), u"44220000Y.;TAXE\r\n"_qs);
    RunLateStep(222);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(326)), u"VENTE"_qs);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(327)), QString());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(328)), QString());
}

} // namespace
