#include "shell/params/edipageparams.h"

#include <gtest/gtest.h>

namespace edipageparamstest {

TEST(EdiPageParamsTest, TheShareGivesItsFoursFolders)
{
    const struct {
        const char* share;
        const char* prefix;
        bool drive;
        bool networkName;
    } cases[] = {
        {"X:\\", "X:", true, false},
        {" x: ", "x:", true, false},
        {"\\\\SRV\\ECHANGE", "..", false, true},
        {"\\\\", "..", false, false},
        {"D:\\", "..", false, false},
        {"", "..", false, false},
    };
    for (const auto& c : cases) {
        const QString prefix = QString::fromUtf8(c.prefix);
        EXPECT_EQ(kvb::InteropSharePaths(QString::fromUtf8(c.share)),
                  (QStringList{prefix + "\\DDV\\", prefix + "\\AO\\", prefix + "\\ERR\\", prefix + "\\FAC\\"}))
            << c.share;
        EXPECT_EQ(kvb::InteropShareIsDrive(QString::fromUtf8(c.share)), c.drive) << c.share;
        EXPECT_EQ(kvb::InteropShareIsNetworkName(QString::fromUtf8(c.share)), c.networkName) << c.share;
    }
}

TEST(EdiPageParamsTest, StoredVersionsChooseTheirOption)
{
    EXPECT_EQ(kvb::InteropOptionOf("V4"), 3);
    EXPECT_EQ(kvb::InteropOptionOf("2009"), -1);
    EXPECT_EQ(kvb::EdiOptionOf("8.2"), 0);
    EXPECT_EQ(kvb::EdiOptionOf("9.25"), 6);
    EXPECT_EQ(kvb::EdiOptionOf("11"), -1);
    EXPECT_EQ(kvb::InteropWaitingText("2005"), QString());
    EXPECT_EQ(kvb::InteropWaitingText("2008"),
              QStringLiteral("En attente de l'activation de la version Télé@ctes V2008 par le logiciel de rédaction d'actes."));
}

TEST(EdiPageParamsTest, TheDepositPeriodGoesOnAndBack)
{
    const struct {
        const char* period;
        const char* next;
        const char* caption;
        bool enabled;
    } cases[] = {
        {"0", "1", "Activation du nouveau DO", true},
        {"", "1", "Activation du nouveau DO", true},
        {"1", "0", "Désactivation VORELI", false},
        {"2", "3", "Période DO", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::NextDepositPeriod(c.period), QString::fromUtf8(c.next)) << c.period;
        EXPECT_EQ(kvb::NewDepositButtonCaption(c.period, QStringLiteral("Période DO")), QString::fromUtf8(c.caption)) << c.period;
        EXPECT_EQ(kvb::NewDepositButtonEnabled(c.period), c.enabled) << c.period;
    }
    EXPECT_TRUE(kvb::NewDepositButtonShown(true, 3));
    EXPECT_TRUE(kvb::NewDepositButtonShown(true, 4));
    EXPECT_FALSE(kvb::NewDepositButtonShown(true, 5));
    EXPECT_FALSE(kvb::NewDepositButtonShown(false, 3));
    EXPECT_EQ(kvb::DailyUnmovedClients("12"), QStringLiteral("20"));
    EXPECT_EQ(kvb::DailyUnmovedClients("35"), QStringLiteral("35"));
}

} // namespace edipageparamstest
