#include "core/ini/inikeys.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/layout/reportheaderstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/dashboard/tdbcomplement.h"
#include "tests/print/printjobfixture.h"
#include "tests/reports/annex/annexfixture.h"

#include <gtest/gtest.h>

namespace {

// The fixture's office with a client of each kind of the complementary page at 15/04/2024.
class TdbComplement : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        // DUPONT is in credit by 200 since 10/03/2024, MARTIN in debit by 400.
        const qint32 carried = client("4110", "000003", "ANCIEN");
        post(db, 1, "02/01/2024", carried, 50, "R*15/01/2023 REPORT");
        const qint32 quiet = client("4110", "000004", "CALME");
        post(db, 1, "10/12/2023", quiet, 80);
        const qint32 deposit = client("4119", "000001", "CONSIGNE");
        post(db, 2, "10/02/2024", deposit, 70);
        db.Execute("INSERT INTO CATCPT (LIB) VALUES ('COLLECTIVITES')");
        const qint32 town = client("4110", "000005", "COMMUNE");
        db.Execute("UPDATE CPT SET NUMCAT=(SELECT MAX(NUM) FROM CATCPT) WHERE NUM=?", {town});
        post(db, 3, "10/03/2024", town, -30);
        const qint32 settled = client("4110", "000006", "SOLDE");
        post(db, 2, "10/02/2024", settled, 100);
        post(db, 3, "11/02/2024", settled, -100);
        const qint32 late = client("4110", "000007", "NOUVEAU");
        db.Execute("UPDATE CPT SET DATECREA=? WHERE NUM=?", {platform::CDate(QStringLiteral("20/04/2024")), late});
        post(db, 3, "10/03/2024", late, 999);
        const qint32 later = client("4110", "000008", "APRES");
        post(db, 6, "20/04/2024", later, 5);
    }

    qint32 client(const char* classe, const char* ncpt, const char* lib)
    {
        return addAccount(QString::fromLatin1(classe), QString::fromLatin1(ncpt), QString::fromLatin1(lib));
    }
};

TEST_F(TdbComplement, EachClientInItsKind)
{
    const kvb::TdbClientBuckets buckets = kvb::TdbClientBucketsOf(QDate(2024, 4, 15), db);
    const struct {
        kvb::TdbClientKind kind;
        int count;
        double total;
        const char* why;
    } cases[] = {
        {kvb::TdbLocalAuthorityDebtors, 1, -30, "the category whose name holds COLLECT"},
        {kvb::TdbOtherDebtors, 1, -400, "MARTIN"},
        {kvb::TdbCreditorsUnderThreeMonths, 1, 200, "DUPONT's last line of 10/03/2024"},
        {kvb::TdbCreditorsThreeMonthsToAYear, 1, 80, "a last line of 10/12/2023"},
        {kvb::TdbCreditorsOverAYear, 1, 50, "aged from the date its carried balance's label holds"},
        {kvb::TdbCreditors4119, 1, 70, "class 4119 whatever its age"},
        {kvb::TdbSettled, 1, 0, "moved and settled; the account created after the date and the one moved after it left out"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buckets[c.kind].count, c.count) << c.why;
        EXPECT_DOUBLE_EQ(buckets[c.kind].total, c.total) << c.why;
    }
}

using TdbSections = kvbtest::AnnexOfficeTest;

TEST_F(TdbSections, AccountSectionsAtTheDateAJournalCountingTheOtherWay)
{
    const qint32 bankJournal = addAccount("", "51299", "JOURNAL BANQUE", 2);
    db.Execute("UPDATE CPT SET JL='01', DEBIT=1 WHERE NUM=?", {bankJournal});
    const QList<kvb::TdbAccountLine> lines = kvb::TdbAccountLinesOf("512", QDate(2024, 3, 31), db);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].label, "51200000 BANQUE");
    EXPECT_DOUBLE_EQ(lines[0].balance, -1500) << "the line typed in advance left out";
    EXPECT_DOUBLE_EQ(lines[1].balance, 100);
    EXPECT_EQ(lines[2].label, "51299 JOURNAL BANQUE");
    EXPECT_DOUBLE_EQ(lines[2].balance, 900) << "minus its lines up to the date";
    EXPECT_TRUE(kvb::TdbAccountLinesOf("455", QDate(2024, 3, 31), db).isEmpty());
}

class TdbComplementPage : public TdbComplement {
protected:
    void SetUp() override
    {
        TdbComplement::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(6); });
    }
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvbtest::StopPrintEngine();
        TdbComplement::TearDown();
    }

    QString printed(const QString& exchangeFile)
    {
        kvb::OpenPrintJob(QStringLiteral("Tableau de bord"));
        kvb::NewPrintPage();
        kvb::PrintTdbInfosComplementaires("15/04/2024", exchangeFile, db);
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.join(u'\n');
    }
};

TEST_F(TdbComplementPage, ThePageAndTheExchangeFilesKeys)
{
    kvb::LayoutValues().AnnexValues[129] = 400;
    kvb::LayoutValues().AnnexValues[139] = 200;
    kvb::LayoutValues().ClosingNumberText = QStringLiteral("12");
    const QString file = path(QStringLiteral("work/TDB.INI"));
    const QString page = printed(file);
    for (const char* text : {"[TABLEAU DE BORD N° 12 AU 15/04/2024]", "[INFORMATIONS COMPLEMENTAIRES]", "[51200000 BANQUE]",
                             "[50,00 %]", "[NÉANT]", "[ Total clients créditeurs ]", "[- créditeurs 4119 ]",
                             "[7. Nombre de mouvements enregistrés sur le compte 475 depuis le début de l'exercice :]"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();

    const QString section = QStringLiteral("INFORMATIONSCOMPLEMENTAIRES");
    const struct {
        const char* key;
        const char* value;
    } keys[] = {
        {"COMPTESCLIENTSDEBCOLLECTIVITELOCALENOMBRECOMPTE", "1"},
        {"COMPTESCLIENTSDEBCOLLECTIVITELOCALESOLDECOMPTABLE", "30,00"},
        {"COMPTESCLIENTSTOTALCLIENTSDEBNOMBRECOMPTE", "2"},
        {"COMPTESCLIENTSTOTALCLIENTSDEBSOLDECOMPTABLE", "430,00"},
        {"COMPTESCLIENTSTOTALCLIENTSCREDNOMBRECOMPTE", "4"},
        {"COMPTESCLIENTSTOTALCLIENTSCREDSOLDECOMPTABLE", "400,00"},
        {"COMPTESCLIENTSSOLDESDEPUISDEBEXERCICENOMBRECOMPTE", "1"},
        {"COMPTESCLIENTSCHARGESABONNEESSOLDECOMPTABLE", "0"},
        {"COMPTESCLIENTSCHARGESABONNEESNOMBRECOMPTE", "0"},
        {"COMPTESCLIENTSNBMVTCOMPTE475NOMBRECOMPTE", "0"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(kvb::ReadIniKey(section, QString::fromLatin1(k.key), "?", file), QString::fromLatin1(k.value)) << k.key;
}

// The header's frame holds the last entry number up to the report date, not the file's last one,
// and the date block leaves the entry number out.
TEST_F(TdbComplementPage, TheHeaderShowsTheLastEntryUpToTheReportDate)
{
    kvb::InstallReportLastEntryNo([](const QString& dateBound, platform::db::Database) {
        return qint32(dateBound == QLatin1String("15/04/2024") ? 6 : 9);
    });
    kvb::ReportHeaderValues().ReportDate = QStringLiteral("15/04/2024");
    const QString page = printed(QString());
    kvb::ReportHeaderValues().ReportDate.clear();
    EXPECT_TRUE(page.contains(QString::fromUtf8("[N° dernière écriture : 000006]"))) << page.toStdString();
    EXPECT_FALSE(page.contains("[Ecriture : ")) << page.toStdString();
}

TEST_F(TdbComplementPage, NoRatioWithoutLineBAndNoFileWithoutItsPath)
{
    const QString page = printed(QString());
    EXPECT_FALSE(page.contains(" %]"));
    EXPECT_TRUE(page.contains("[TABLEAU DE BORD INTERMÉDIAIRE AU 15/04/2024]")) << page.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("work/TDB.INI"))));
}

} // namespace
