#include "shell/startup/productfolders.h"

#include "core/workstation/messages/makermessageshost.h"
#include "shell/ui/startup/makermessageshostshell.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductFolders, ListsTheTenProductsLinedUp)
{
    const QList<kvb::ProductFolder>& folders = kvb::ProductFolders();
    ASSERT_EQ(folders.size(), 10);
    EXPECT_EQ(kvb::ProductListLabel(folders[0]), QStringLiteral("Général\t\t"));
    EXPECT_EQ(kvb::ProductListLabel(folders[1]), QStringLiteral("Comptabilité\t"));
    EXPECT_EQ(kvb::ProductListLabel(folders[4]), QStringLiteral("Loyers-Fermages\t"));
    EXPECT_EQ(kvb::ProductListLabel(folders[8]), QStringLiteral("Paie\t\t"));
    EXPECT_EQ(kvb::ProductListLabel(folders[9]), QStringLiteral("CDCNet-EDI\t"));
    for (const kvb::ProductFolder& product : folders)
        EXPECT_TRUE(product.Folder.isEmpty() || product.Folder.endsWith(QLatin1Char('\\'))) << product.Folder.toStdString();
}

TEST(ProductFolders, AreWhatTheMessageCheckReads)
{
    kvb::MakerMessagesHost* saved = kvb::InstalledMakerMessagesHost();
    kvb::InstallShellMakerMessagesHost();
    kvb::MakerMessagesHost* host = kvb::InstalledMakerMessagesHost();
    ASSERT_NE(host, nullptr);
    const QStringList folders = host->MessageFolders();
    EXPECT_EQ(folders.mid(0, 5), (QStringList{QString(), QStringLiteral("KVB\\"), QStringLiteral("PFX\\"),
                                              QStringLiteral("TDM\\"), QStringLiteral("PFX-TDM\\")}));
    EXPECT_EQ(folders.mid(8), (QStringList{QStringLiteral("VLD\\"), QStringLiteral("EDI\\")}));
    EXPECT_EQ(host->ProgramVersion(), QStringLiteral("Version 6.0"));
    kvb::InstallMakerMessagesHost(saved);
}

} // namespace
