/*
 * Tests the watch that warns when the machine's free resources stay low. One test reads the real
 * machine; the others feed made-up readings and times to the watch, so nothing waits on the clock.
 * Message boxes are answered from a script, which also keeps what was asked.
 */
#include "core/settings/globalsettings.h"
#include "core/workstation/machine/lowresources.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

const QDateTime lowresourcesTestStart(QDate(2024, 3, 1), QTime(10, 0, 0));

TEST(LowResourcesTest, TheMachineCanBeRead)
{
    // Has to stop the test on failure, because the reading is dereferenced on the next line.
    ASSERT_TRUE(kvb::CanGetFreeResources());
    const kvb::FreeResources reading = *kvb::ReadFreeResources();
    for (const int share : {reading.system, reading.gdi, reading.user}) {
        EXPECT_GE(share, 0);
        EXPECT_LE(share, 100);
    }
}

TEST(LowResourcesTest, OnlyReadingsThatStayLowBringTheWarning)
{
    // A reading is low when GDI is under 10, or when system and USER both are. Exactly 10 is not
    // low.
    const struct {
        const char* name;
        kvb::FreeResources reading;
        bool low;
    } cases[] = {
        {"system and USER low", {5, 50, 9}, true},
        {"GDI low", {50, 9, 50}, true},
        {"system low alone", {5, 50, 50}, false},
        {"USER low alone", {50, 50, 5}, false},
        {"at 10 %", {10, 10, 10}, false},
    };
    kvb::ResetGlobalSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new watch for each case, so no count carries over from the one before.
        kvb::LowResourcesWatch watch;
        kvbtest::DialogScript dialogs;
        // Twenty low readings, at seconds 0 to 19, must bring nothing. The answer is scripted only
        // after them, for the reading at second 20.
        for (int i = 0; i < 20; ++i)
            watch.check(c.reading, lowresourcesTestStart.addSecs(i));
        if (c.low)
            dialogs.AnswerMsgBox(platform::ui::vbOK,
                                 QStringLiteral("Les resources systèmes de votre ordinateur ont atteint un niveau "
                                                "trop faible.\rVous devez dès que possible :\r"));
        watch.check(c.reading, lowresourcesTestStart.addSecs(20));
        if (c.low) {
            EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Attention"));
            EXPECT_EQ(dialogs.Asked().front().style, platform::ui::vbCritical);
            EXPECT_TRUE(dialogs.Asked().front().prompt.endsWith(
                QStringLiteral("non-enregistrées.\r\rSi ce message apparaît à nouveau, quittez la comptabilité, puis "
                               "relancez-la afin de réinitialiser le système.")));
        }
    }
}

TEST(LowResourcesTest, ASufficientReadingStartsTheCountAgain)
{
    kvb::LowResourcesWatch watch;
    const kvb::FreeResources low {5, 50, 5};
    for (int i = 0; i < 20; ++i)
        watch.check(low, lowresourcesTestStart);
    // A single good reading between two runs of twenty: forty low readings in total, but never
    // twenty-one in a row, so no message is expected and none is scripted.
    watch.check({50, 50, 50}, lowresourcesTestStart);
    for (int i = 0; i < 20; ++i)
        watch.check(low, lowresourcesTestStart);
}

TEST(LowResourcesTest, WarningsComeAtMostOnceEvery59Seconds)
{
    kvb::ResetGlobalSettings();
    // The warning names the edition in its sentence: "Gérance " must come out as "gérance", in
    // lower case and without its trailing space.
    kvb::Settings().EditionWord = QStringLiteral("Gérance ");
    kvb::LowResourcesWatch watch;
    const kvb::FreeResources low {50, 2, 50};
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("quittez la gérance, puis"));
    // Twenty-one readings at the same instant bring the first warning, so it is the number of
    // readings that counts here and not the time they span.
    for (int i = 0; i < 21; ++i)
        watch.check(low, lowresourcesTestStart);
    ASSERT_EQ(dialogs.Asked().size(), 1);

    // Still low: the count goes on while the warning may not come yet …
    for (int second = 1; second <= 58; ++second)
        watch.check(low, lowresourcesTestStart.addSecs(second));
    EXPECT_EQ(dialogs.Asked().size(), 1);
    // … and the warning comes as soon as it may.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("trop faible"));
    // At exactly 59 seconds a single reading is enough, which shows that the count was not started
    // again when the delay ended.
    watch.check(low, lowresourcesTestStart.addSecs(59));
    EXPECT_EQ(dialogs.Asked().size(), 2);
    // The settings are shared by the whole program, so the changed edition word must not reach
    // later tests.
    kvb::ResetGlobalSettings();
}

} // namespace
