// The farm runs show their progress window: its caption, the share done with the run's words,
// and the window closed at the end; without an installed window the run goes on unseen.
#include "core/files/progresswindow.h"
#include "farm/adjustments/leaseadjustments.h"
#include "farm/farmprogress.h"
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

} // namespace
