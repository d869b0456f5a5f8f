#include "shell/timers/timernotices.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerNotices, TransferRequestsAreToldWhenTheyRise)
{
    int seen = 0;
    EXPECT_EQ(kvb::TransferRequestNotice(3, seen, "CDCNet-EDI"),
              "Il y a actuellement 3 demande(s) de virement CDCNet-EDI en attente.");
    EXPECT_EQ(kvb::TransferRequestNotice(3, seen, "CDCNet-EDI"), "");
    EXPECT_EQ(kvb::TransferRequestNotice(4, seen, "CDCNet-EDI"),
              "Une nouvelle demande de virement vient d'être préparée par le traitement d'actes.\r\n\r\n"
              "Il y a actuellement 4 demande(s) de virement CDCNet-EDI en attente.");
    EXPECT_EQ(kvb::TransferRequestNotice(2, seen, "CDCNet-EDI"), "");
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(kvb::TransferRequestNotice(3, seen, "CDCNet-EDI"),
              "Une nouvelle demande de virement vient d'être préparée par le traitement d'actes.\r\n\r\n"
              "Il y a actuellement 3 demande(s) de virement CDCNet-EDI en attente.");
}

TEST(TimerNotices, InvoicesFollowTheSameRule)
{
    int seen = 1;
    EXPECT_EQ(kvb::InvoiceNotice(2, seen),
              "Une nouvelle facture dématérilisée vient d'être préparée par le traitement d'actes.\r\n\r\n"
              "Il y a actuellement 2 factures dématérialisées en attente.");
    EXPECT_EQ(kvb::InvoiceNotice(5, seen), "Il y a actuellement 5 factures dématérialisées en attente.");
}

TEST(TimerNotices, TheCaptionFollowsTheDateAndTheDayType)
{
    struct Case {
        const char* caption;
        const char* date;
        const char* type;
        bool outOfStep;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"KVB - Exercice 2026 - 16/03/2026", "16/03/2026", "0", false},
             {"KVB - Exercice 2026 - 16/03/2026", "17/03/2026", "0", true},
             {"KVB - Exercice 2026 - 16/03/2026", "16/03/2026", "1", true},
             {"KVB - Exercice 2026 - 16/03/2026 - Journée simplifiée", "16/03/2026", "1", false},
             {"KVB - Exercice 2026 - 16/03/2026 - Journée simplifiée", "16/03/2026", "0", true},
         })
        EXPECT_EQ(kvb::DayCaptionOutOfStep(c.caption, c.date, c.type), c.outOfStep) << c.caption << " " << c.type;
}

} // namespace
