#include "reports/aged/agedcriterion.h"
#include "reports/ledger/lastmovements.h"

#include <gtest/gtest.h>

namespace {

QDate acDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

TEST(AgedCriterion, ARangeKeepsItsUpperBoundAndNotItsLowerOne)
{
    // "Entre 3 mois et un an" at 31/05/2024.
    const kvb::AgedCriterion range = kvb::AgedCriterion::Parse(QStringLiteral("29/02/2024\t31/05/2023"));
    const kvb::AgedCriterion single = kvb::AgedCriterion::Parse(QStringLiteral("31/05/2023"));
    struct Case {
        const char* last;
        bool inRange;
        bool onOrBefore;
    } cases[] = {
        {"29/02/2024", true, false},  // exactly three months old
        {"01/03/2024", false, false},
        {"31/05/2023", false, true},  // exactly a year old
        {"01/06/2023", true, false},
        {"30/05/2023", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range.Keeps(acDate(c.last)), c.inRange) << c.last;
        EXPECT_EQ(single.Keeps(acDate(c.last)), c.onOrBefore) << c.last;
    }
    EXPECT_FALSE(range.Keeps(QDate())) << "no movement, not aged";
    EXPECT_FALSE(kvb::AgedCriterion::Parse(QStringLiteral("pas une date")).Keeps(acDate("01/01/2000")));
}

TEST(AgedCriterion, TheTitleNamesTheRangeOrTheDate)
{
    EXPECT_EQ(kvb::AgedCriterion::Title(QStringLiteral("29/02/2024\t31/05/2023")),
              QStringLiteral("Balance agée entre le 29/02/2024 et le 31/05/2023 des comptes "));
    EXPECT_EQ(kvb::AgedCriterion::Title(QStringLiteral("1/2/2024")), QStringLiteral("Balance agée au 01/02/2024 des comptes "));
}

TEST(AgedCriterion, ACarryForwardLabelGivesTheDateItNames)
{
    const QDate reopened = acDate("01/01/2024");
    struct Case {
        const char* label;
        const char* expected;
    } cases[] = {
        {"R*15/11/2023 REPORT", "15/11/2023"},
        {"R*15-11-2023 REPORT", "15/11/2023"},  // dashes read as slashes
        {"R*15/11/23 0", "15/11/2023"},         // a trailing " 0" is dropped
        {"R*15/11/23SOLDE", "15/11/2023"},      // ten characters no date, eight are
        {"R*REPORT A NOUVEAU", "01/01/2024"},   // no date: the line's own
        {"REGLEMENT 15/11/2023", "01/01/2024"}, // not a carry-forward line
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::AgedMovementDate(QString::fromLatin1(c.label), reopened), acDate(c.expected)) << c.label;
}

TEST(AgedCriterion, TheThresholdsAndLevelsOfTheDepositOfficeLists)
{
    const QDate accounting = acDate("31/05/2024");
    EXPECT_EQ(kvb::TransferThreshold(accounting, 20), acDate("20/03/2024"));
    EXPECT_EQ(kvb::TransferThreshold(accounting, 8), acDate("08/03/2024"));
    EXPECT_EQ(kvb::TransferThreshold(accounting, 1), acDate("01/03/2024"));
    struct Case {
        const char* last;
        int level;
        bool in20, in8, in1;
    } cases[] = {
        {"21/03/2024", 0, false, false, false},
        {"20/03/2024", 1, true, false, false},
        {"09/03/2024", 1, true, false, false},
        {"08/03/2024", 2, false, true, false}, // T8 itself: the 8-day list, not the 20-day one
        {"02/03/2024", 2, false, true, false},
        {"01/03/2024", 3, false, false, true},
        {"15/11/2023", 3, false, false, true},
    };
    for (const Case& c : cases) {
        const QDate last = acDate(c.last);
        EXPECT_EQ(kvb::TransferAlertLevel(accounting, last), c.level) << c.last;
        EXPECT_EQ(kvb::TransferListKeeps(accounting, 20, last), c.in20) << c.last;
        EXPECT_EQ(kvb::TransferListKeeps(accounting, 8, last), c.in8) << c.last;
        EXPECT_EQ(kvb::TransferListKeeps(accounting, 1, last), c.in1) << c.last;
    }
    // Another horizon than the three lists everything up to its threshold.
    EXPECT_TRUE(kvb::TransferListKeeps(accounting, 15, acDate("01/01/2024")));
    EXPECT_FALSE(kvb::TransferListKeeps(accounting, 15, acDate("16/03/2024")));
}

} // namespace
