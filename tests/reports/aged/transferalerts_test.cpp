// The clients to transfer to the deposit office soon: the levels' captions, the level shown first,
// and the selection over every client class with its counts and rows.
#include "print/job/printjob.h"
#include "reports/aged/transferalerts.h"
#include "tests/reports/aged/transferalertsfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferAlerts, OptionCaptions)
{
    const QDate accounting(2024, 3, 15);
    struct Case {
        int days, count;
        const char* caption;
    };
    const Case cases[] = {
        {8, 5, "dans les 8 jours (d'ici le 23/03/2024)\n5 comptes à virer au DO - (dern. mvt <= 23/12/2023)"},
        {20, 1, "dans les 20 jours (d'ici le 04/04/2024)\n1 compte à virer au DO - (dern. mvt <= 04/01/2024)"},
        {1, 0, "dans 1 jour (d'ici le 16/03/2024)\n0 compte à virer au DO - (dern. mvt <= 16/12/2023)"},
        {1, -1, "dans 1 jour (d'ici le 16/03/2024) - (dern. mvt <= 16/12/2023)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::TransferOptionCaption(c.days, c.count, accounting), QString::fromUtf8(c.caption)) << c.days;
}

TEST(TransferAlerts, MostUrgentLevelWithAccounts)
{
    struct Case {
        std::array<int, 3> counts;
        int level;
    };
    const Case cases[] = {{{0, 0, 4}, 3}, {{3, 0, 0}, 1}, {{3, 2, 0}, 2}, {{0, 0, 0}, 1}, {{1, 1, 1}, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(kvb::MostUrgentTransferLevel(c.counts), c.level) << c.counts[0] << c.counts[1] << c.counts[2];
}

TEST(TransferAlerts, ListTitles)
{
    EXPECT_EQ(kvb::TransferListTitle(1), "Liste des comptes à virer au DO dans 20 jours");
    EXPECT_EQ(kvb::TransferListTitle(3), "Liste des comptes à virer au DO dans 1 jour");
}

using TransferAlertsSelection = kvbtest::TransferAlertsTest;

TEST_F(TransferAlertsSelection, EveryClientClassButTheConsignmentOne)
{
    dormantClients();
    db.Execute("INSERT INTO SELTMP (NUMIN, USER, TRI) VALUES (1, 4, 'ALERTE_VORELI1')"); // an earlier run's
    db.Execute("INSERT INTO SELTMP (NUMIN, USER, TRI) VALUES (1, 5, 'ALERTE_VORELI1')"); // another workstation's
    kvb::OpenPrintJob(QString());
    EXPECT_TRUE(kvb::RunTransferClasses(0));
    kvb::ClosePrintJob();
    EXPECT_EQ(kvb::CountTransferAlerts(), (std::array<int, 3>{1, 2, 1}));
    QStringList titles;
    for (const kvb::TransferAlertRow& row : kvb::TransferAlertRows(2))
        titles << row.classe + u'-' + row.lib;
    EXPECT_EQ(titles, (QStringList{"4112-BERNARD", "4111-MARTIN"}));
    const QList<kvb::TransferAlertRow> urgent = kvb::TransferAlertRows(3);
    ASSERT_EQ(urgent.size(), 1);
    EXPECT_EQ(urgent.first().lib, "DURAND");
    EXPECT_EQ(urgent.first().lastMovement, QDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(urgent.first().credit, 100);
    EXPECT_EQ(count("SELECT NUM FROM SELTMP WHERE USER=5", {}), 1);
}

} // namespace
