/*
 * Checks that help texts reach the registered target between its setting and its clearing, and
 * that a text sent without a target is dropped, not kept for later.
 */
#include "core/ui/forms/menus/statushelp.h"

#include <gtest/gtest.h>

namespace {

TEST(SetStatusHelp, ReachesTheMainWindowsHelpLineOnceGiven)
{
    kvb::SetStatusHelp(QStringLiteral("nobody listens yet"));

    QStringList shown;
    kvb::SetStatusHelpTarget([&](const QString& text) { shown.append(text); });
    kvb::SetStatusHelp(QStringLiteral("F2 : recherche d'un compte"));
    kvb::SetStatusHelp(QString());
    kvb::SetStatusHelpTarget({});
    kvb::SetStatusHelp(QStringLiteral("after"));

    EXPECT_EQ(shown, QStringList({QStringLiteral("F2 : recherche d'un compte"), QString()}));
}

} // namespace
