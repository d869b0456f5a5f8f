#include "closing/dayexport/dayexportfiles.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "accounts/records/classtable.h"
#include "tests/closing/daily/closingfixture.h"

#include "core/files/progress/progresswindow.h"

#include <QFile>

namespace {

using kvbtest::JobText;

constexpr kvb::Pref carryWanted = kvb::Pref(104);

class CarryEntries : public kvbtest::ClosingTest {
protected:
    void SetUp() override
    {
        ClosingTest::SetUp();
        workstation = kvb::Workstation();
        kvb::WritePref(carryWanted, QStringLiteral("1"));
        kvb::LoadClassesAux(db);
    }

    void TearDown() override
    {
        kvb::Settings().RentEdition = false;
        kvb::LastDayExport() = {};
        // The export folder and program name set by a case would silence the next suites' situation prints.
        kvb::Workstation() = workstation;
        ClosingTest::TearDown();
    }

    kvb::WorkstationSettings workstation;

    QList<JobText> closeAndRead(const QString& subtitle)
    {
        kvb::ClosingPrintRequest request;
        request.mode = 1;
        EXPECT_TRUE(kvb::EditionClotureJ(request));
        const QList<JobText> all = texts(kvb::PrintJobEngine().JobPath);
        const QList<int> pages = pagesWith(all, subtitle);
        return pages.isEmpty() ? QList<JobText>() : onPage(all, pages.first());
    }

    // The texts of a page's line, left to right.
    static QStringList row(const QList<JobText>& page, int top)
    {
        QList<JobText> found;
        for (const JobText& t : page) {
            if (t.top == top)
                found.append(t);
        }
        std::sort(found.begin(), found.end(), [](const JobText& a, const JobText& b) { return a.x1 < b.x1; });
        QStringList texts;
        for (const JobText& t : found)
            texts << t.text;
        return texts;
    }

    QDate day{2026, 3, 16};
};

TEST_F(CarryEntries, AClientReceiptCarriesItsJournalTheBalancingRowAndTheClassVariation)
{
    post(1, day, "12", {{client, 100, "REMISE"}});
    const QList<JobText> page = closeAndRead(QStringLiteral("Ecritures à reporter en comptabilité"));
    ASSERT_FALSE(page.isEmpty());
    const int first = lineTop(2);
    EXPECT_EQ(row(page, first), (QStringList{"12", "47520000 INCOMPATIBILITES", "100,00"}));
    EXPECT_EQ(row(page, lineTop(3)), (QStringList{"71", "47520000 INCOMPATIBILITES", "100,00"}));
    EXPECT_EQ(row(page, lineTop(4)), (QStringList{"Total", "100,00", "100,00"}));
    EXPECT_EQ(row(page, lineTop(6)), (QStringList{"71", "4110-CLIENTS CREDITEURS", "100,00"}));
    EXPECT_EQ(row(page, lineTop(7)), (QStringList{"Total", "100,00", "100,00"}));
    // DEBIT left of CREDIT: the journal row stands in CREDIT, the balancing row in DEBIT.
    JobText credit, debit;
    for (const JobText& t : page) {
        if (t.text == "100,00" && t.top == first)
            credit = t;
        if (t.text == "100,00" && t.top == lineTop(3))
            debit = t;
    }
    EXPECT_LT(debit.x1, credit.x1);
    EXPECT_FALSE(pagesWith(texts(kvb::PrintJobEngine().CopyJobFile), "Ecritures à reporter en comptabilité").isEmpty())
        << "part of the obligatory print";
}

class RecordingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString& text) override { shown << text; }
    void Unload() override {}
    QStringList shown;
};

TEST_F(CarryEntries, TheRangeRunsFromItsLowestToItsHighestEntryNumberWhateverOrderTheLinesWereWrittenIn)
{
    RecordingProgress progress;
    kvb::InstallProgressWindow(&progress);
    // An entry typed in advance is written first and posted later under the higher number.
    post(2, day, "12", {{client, 30, "ACOMPTE"}});
    post(1, day, "12", {{client2, 100, "REMISE"}});
    const QList<JobText> page = closeAndRead(QStringLiteral("Ecritures à reporter en comptabilité"));
    kvb::InstallProgressWindow(nullptr);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(row(page, lineTop(6)), (QStringList{"71", "4110-CLIENTS CREDITEURS", "130,00"}));
    EXPECT_EQ(row(page, lineTop(7)), (QStringList{"Total", "130,00", "130,00"}));
    EXPECT_TRUE(progress.shown.contains(QStringLiteral("Balance 4110... ,00 %"))) << progress.shown.join(u'|').toStdString();
}

TEST_F(CarryEntries, JournalsAboveFortyGiveNoJournalRowAndNoPageWithoutTheParameter)
{
    post(1, day, "70", {{fees, -60, "HONORAIRES"}});
    const QList<JobText> page = closeAndRead(QStringLiteral("Ecritures à reporter en comptabilité"));
    EXPECT_EQ(count(page, "47520000 INCOMPATIBILITES"), 0);
    EXPECT_EQ(row(page, lineTop(2)), (QStringList{"71", "70610000 EMOLUMENTS", "60,00"}));
    EXPECT_EQ(count(page, "Total"), 1);

    kvb::WritePref(carryWanted, QStringLiteral("0"));
    post(2, day, "12", {{client, 100, "REMISE"}});
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QStringLiteral("1"));
    EXPECT_TRUE(closeAndRead(QStringLiteral("Ecritures à reporter en comptabilité")).isEmpty());
}

TEST_F(CarryEntries, TheRentEditionWithoutExportFolderNamesTheProgramAndTheFeeLevies)
{
    kvb::Settings().RentEdition = true;
    kvb::Workstation().RentProgName = QStringLiteral("VARDO-WIN");
    post(1, day, "12", {{client, 100, "REMISE"}});
    const QList<JobText> page = closeAndRead(QStringLiteral("Ecritures à reporter dans VARDO-WIN"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(row(page, lineTop(0)), (QStringList{"COMPTE DEBITE", "COMPTE CREDITE", "MONTANT"}));
    EXPECT_EQ(row(page, lineTop(2)), (QStringList{"51210000 BANQUE CDC", "099997 REPORT GESTION", "100,00"}));
    EXPECT_EQ(row(page, lineTop(3)), (QStringList{"099997 REPORT GESTION", "4110", "100,00"}));
    EXPECT_EQ(row(page, lineTop(4)), (QStringList{"la TVA collectée issue des honoraires d'encaissement est de ", "0,00"}));
    EXPECT_EQ(row(page, lineTop(5)), (QStringList{"la CRPCEN issue des honoraires d'encaissement est de ", "0,00"}));
}

TEST_F(CarryEntries, TheExportPrintsTheCollectiveTotalsAndTheAccountsThatChangedSide)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("drives/G/Export"))));
    kvb::Settings().RentEdition = true;
    kvb::Workstation().RentProgFolder = QStringLiteral("G:\\Export\\");
    kvb::Workstation().RentProgClientSub = 0;
    post(1, QDate(2026, 3, 13), "12", {{client, 50, "ACOMPTE"}});
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QStringLiteral("1"));
    post(2, day, "12", {{client, -70, "REGLEMENT"}});
    const QList<JobText> totals = closeAndRead(QStringLiteral("TOTAUX DES SOLDES DEBITEURS ET CREDITEURS DES BALANCES DES COMPTES 411"));
    EXPECT_EQ(row(totals, lineTop(2)), (QStringList{"4110  ", "20,00", "0,00"}));
    const QList<JobText> all = texts(kvb::PrintJobEngine().JobPath);
    EXPECT_TRUE(pagesWith(all, "Ecritures à reporter dans ").isEmpty());
    const QList<int> pages = pagesWith(all, "DEBITEURS DEVENUS CREDITEURS - CREDITEURS DEVENUS DEBITEURS");
    ASSERT_EQ(pages.size(), 1);
    const QList<JobText> sides = onPage(all, pages.first());
    EXPECT_EQ(row(sides, lineTop(2)), (QStringList{"4110-000123", "DUPONT", "50,00", "20,00", "20,00 D"}));
    EXPECT_EQ(row(sides, lineTop(4)), (QStringList{"TOTAL", "20,00 D"}));
    EXPECT_EQ(row(sides, lineTop(5)), (QStringList{"4110 CREDITEUR(S) DEVENU(S) DEBITEUR(S)", "20,00 D"}));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("drives/G/Export/REPORT260316-000002-000002.TMP"))));
    EXPECT_EQ(kvb::DayExportFilesToConfirm().size(), 2);
}

} // namespace
