// The farm runs show their progress window: its caption, the share done with the run's words,
// and the window closed at the end; without an installed window the run goes on unseen.
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "farm/adjustments/leaseadjustments.h"
#include "farm/farmprogress.h"
#include "farm/indexation/farmrentindexation.h"
#include "tests/farm/farmdbfixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { events << QStringLiteral("show ") + caption; }
    void SetText(const QString& text) override { events << text; }
    void Unload() override { events << QStringLiteral("unload"); }
    QStringList events;
};

class FarmProgressTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        kvb::InstallProgressWindow(&window);
    }
    void TearDown() override
    {
        kvb::InstallProgressWindow(nullptr);
        FarmDbTest::TearDown();
    }
    RecordingProgress window;
};

TEST_F(FarmProgressTest, StepsShowTheShareAndTheWindowCloses)
{
    {
        kvb::farm::FarmProgress progress(QStringLiteral("Facturation fermages"));
        progress.Step(0, 4, QStringLiteral("Préparation des factures - "));
        progress.Step(1, 4, QStringLiteral("Préparation des factures - "));
    }
    EXPECT_EQ(window.events, QStringList({QStringLiteral("show Facturation fermages"), QStringLiteral("Préparation des factures - 0,00 %"),
                                          QStringLiteral("Préparation des factures - 25,00 %"), QStringLiteral("unload")}));
    window.events.clear();
    { kvb::farm::FarmProgress unused(QStringLiteral("Rien")); }
    EXPECT_TRUE(window.events.isEmpty()); // never shown, never closed
}

TEST_F(FarmProgressTest, AdjustmentsSearchShowsItsProgress)
{
    const qint32 tenant = addAccount("4113", "000001", "MARTIN");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, TERMINE, LIBAJUSTHD, MTAJUSTHD) VALUES ('1', ?, 0, 0, 'HORS', 10)", {tenant});
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, TERMINE) VALUES ('2', ?, 0, 0)", {tenant});
    EXPECT_EQ(kvb::farm::LeasesWithAdjustments(QStringLiteral("15/03/2026")).size(), 1);
    ASSERT_EQ(window.events.size(), 4);
    EXPECT_EQ(window.events.front(), QStringLiteral("show Ajustements fermages"));
    EXPECT_EQ(window.events.at(2), QStringLiteral("50,00 % - Recherche en cours..."));
    EXPECT_EQ(window.events.back(), QStringLiteral("unload"));
}

TEST_F(FarmProgressTest, IndexationSearchAndMemorisingShowTheirProgress)
{
    kvb::WritePref(kvb::Pref(181), "0");
    const qint32 dep = addDepartment("33", "GIRONDE");
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE, PRC) VALUES (?, #2023-10-01#, 105, 1)", {dep});
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE, PRC) VALUES (?, #2024-10-01#, 107.1, 2)", {dep});
    for (const char* no : {"000001", "000002"}) {
        const qint32 lease = addLease(no);
        db.Execute("UPDATE BAILFERM SET NUMDEP1=?, NUMDEN1=-1, QTDEN1=1000, DTINDEX=#2023-03-15#, DTDEB=#2015-01-01# WHERE NUM=?",
                   {dep, lease});
    }
    const kvb::farm::FarmIndexationList list =
        kvb::farm::FarmLeasesToIndex(platform::db::Database(), "10/2024", kvb::farm::FarmIndexationKind::Fermages, "");
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(window.events, QStringList({QStringLiteral("show Baux à indexer"), QStringLiteral("Recherche en cours - 0,00 %"),
                                          QStringLiteral("Recherche en cours - 50,00 %"), QStringLiteral("unload")}));
    window.events.clear();
    kvb::farm::MemoriseFarmIndexation(list, "10/2024", kvb::farm::FarmIndexationKind::Fermages);
    EXPECT_EQ(window.events.front(), QStringLiteral("show Indexation"));
    EXPECT_EQ(window.events.at(2), QStringLiteral("Enregistrement en cours - 50,00 %"));
    EXPECT_EQ(window.events.back(), QStringLiteral("unload"));
}

} // namespace
