#include "core/text/addresses/emailaddress.h"

#include <gtest/gtest.h>

namespace {

TEST(EmailAddress, AcceptsOrdinaryAddresses)
{
    EXPECT_TRUE(kvb::IsEmailValid(QStringLiteral("office@notaires.fr")));
    EXPECT_TRUE(kvb::IsEmailValid(QStringLiteral("jean.dupont@etude.paris.notaires.fr")));
    EXPECT_TRUE(kvb::IsEmailValid(QStringLiteral("a@bc.de")));
}

TEST(EmailAddress, RefusesMalformedAddresses)
{
    EXPECT_FALSE(kvb::IsEmailValid(QString()));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("a@b@notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("jean dupont@notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office@notaires.fr.")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office@notaires.f")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("@notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("a@fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral(".office@notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office@.notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office@notaires;fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office:x@notaires.fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office,x@notaires.fr")));
}

TEST(EmailAddress, LastPartIsReadUpToTheFirstEmptyOne)
{
    // "notaires..fr": the parts stop at the empty one, so the last part read is "notaires".
    EXPECT_TRUE(kvb::IsEmailValid(QStringLiteral("office@notaires..fr")));
    EXPECT_FALSE(kvb::IsEmailValid(QStringLiteral("office@n..fr")));
}

} // namespace
