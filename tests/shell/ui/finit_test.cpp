/*
 * Checks the texts of the start-up window in both editions and the percentage shown beside its
 * gauge. Each window is created with new and never deleted by the test, since Unload schedules its
 * deletion; the last test proves this.
 */
#include "shell/ui/finit.h"

#include "core/settings/globalsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(FInit, ShowsTheVersionReleaseAndMaker)
{
    auto* splash = new kvb::FInit;
    splash->Load();
    EXPECT_EQ(splash->Label1[0].text(), QStringLiteral("Version 6.0 "));
    EXPECT_EQ(splash->Label1[1].text(), QStringLiteral("Release 01-T du 31/08/2021 "));
    EXPECT_EQ(splash->Label1[2].text(), QStringLiteral("WEX Talvo "));
    EXPECT_EQ(splash->Label3->text(), QStringLiteral("TALVO COMPTA"));
    EXPECT_FALSE(splash->Label3->isHidden());
    splash->Unload();
}

TEST(FInit, HidesTheProductTitleInThePropertyManagementEdition)
{
    // Settings() returns the shared record by reference, so a copy is taken here and written back
    // at the end; otherwise the other tests would see the changed titles.
    const kvb::GlobalSettings saved = kvb::Settings();
    kvb::SetRentEditionTitles(kvb::Settings());
    auto* splash = new kvb::FInit;
    splash->Load();
    EXPECT_EQ(splash->Label1[2].text(), QStringLiteral("WEX "));
    EXPECT_TRUE(splash->Label3->isHidden());
    splash->Unload();
    kvb::Settings() = saved;
}

TEST(FInit, ShowsTheGaugeAsAPercentage)
{
    struct Case {
        int maximum;
        int value;
        const char* shown;
    };
    // Shares are rounded to the nearest whole: 1/3 gives 33, 2/3 gives 67, and 6/200 gives exactly
    // 3.
    const Case cases[] = {{3, 1, "33 %"}, {3, 2, "67 %"}, {8, 4, "50 %"}, {3, 3, "100 %"}, {200, 6, "3 %"}};
    auto* splash = new kvb::FInit;
    splash->Show();
    for (const Case& c : cases) {
        // The maximum goes first: a QProgressBar ignores a value above its range, so 6 would be
        // lost while the maximum is still 3.
        splash->Gauge1->setMaximum(c.maximum);
        splash->Gauge1->setValue(c.value);
        EXPECT_EQ(splash->Label2->text(), QString::fromUtf8(c.shown)) << c.value << "/" << c.maximum;
    }
    QPointer<kvb::FInit> instance(splash);
    splash->Unload();
    // Delivers the pending deletion at once, as no event loop runs here; the QPointer turns null
    // when the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(instance.isNull());
}

} // namespace
