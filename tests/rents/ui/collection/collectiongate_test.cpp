// The way into the collection dialog at another date: the "Loyers" and "Fermages" sub-menus of
// advance entry, and the closed accounting day moved through the date dialog.
#include "accounts/entrynumbers/lastentryno.h"
#include "rents/collection/receipt/collectiondate.h"
#include "rents/ui/remittance/drevdet.h"
#include "tests/rents/ui/collection/collectionfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

namespace kvbtest {
namespace {

TEST_F(DRecuLTest, AdvanceEntryFromTheSubMenus)
{
    const struct {
        const char* subMenu;
        const char* advanceDate; // parameter 149 before
        const char* answer;      // the day confirmed, "" for a cancel
        const char* proposed;
        const char* caption;
        const char* advanceAfter;
    } cases[] = {
        {"MenuLoyerAvance1", "", "18/06/2026", "avance 16/06/2026", "Encaissement des loyers - Saisie d'avance au 18/06/2026",
         "18/06/2026"},
        {"MenuLoyerAvance1", "15/06/2026", "", "avance 16/06/2026", "", "15/06/2026"},
        {"MenuLoyerAvance1", "", "", "avance 16/06/2026", "", "15/06/2026"},
        {"MenuFermAvance1", "20/06/2026", "20/06/2026", "avance 20/06/2026",
         "Encaissement des fermages - Saisie d'avance au 20/06/2026", "20/06/2026"},
    };
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref::DateSaisieDAvance, c.advanceDate);
        asked.clear();
        dateAnswer = c.answer;
        QString caption;
        if (*c.caption) {
            WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
                caption = dialog.Caption();
                dialog.close();
            });
        }
        commands.Run(c.subMenu, 2);
        EXPECT_EQ(asked, QStringList({c.proposed})) << c.subMenu << c.advanceDate;
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.subMenu << c.advanceDate;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateSaisieDAvance), c.advanceAfter) << c.subMenu << c.advanceDate;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "15/06/2026");
        EXPECT_FALSE(kvb::rents::AdvanceEntryMode());
    }
    // Advance entry asks no draft alert: the entries it makes are not of the accounting day.
    EXPECT_TRUE(drafts.isEmpty());
}

TEST_F(DRecuLTest, TheAccountingDateEntryOfTheSubMenu)
{
    bool shown = false;
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Encaissement des loyers - Ecriture n°1");
        dialog.close();
    });
    commands.Run("MenuLoyerAvance1", 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(drafts, QStringList({"RECUS LOYERS"}));
}

TEST_F(DRecuLTest, AClosedDayMovedToAnotherDate)
{
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT) VALUES (120, ?, 0, ?, 10)", {QDate(2026, 6, 15), tenant});
    kvb::WritePref(kvb::Pref(4), QString::number(kvb::GetLastNoEcr(false, QString(), true)));
    kvb::WritePref(kvb::Pref::SuspendreAlertes, "1");
    dateAnswer = "16/06/2026";
    bool shown = false;
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        shown = true;
        dialog.close();
    });
    {
        DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment saisir à la journée du 15/06/2026 qui est clôturée ?");
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Encaissements));
    }
    EXPECT_EQ(asked, QStringList({"15/06/2026"}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "16/06/2026");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::SuspendreAlertes), "0");
    EXPECT_EQ(timerRuns, 1);
}

// The remittance to one owner passes the same gate: advance entry at the day confirmed, and a
// closed day moved through the date dialog when the user does not keep it.
TEST_F(DRecuLTest, TheRemittanceToOneOwnerAsksTheDayLikeTheCollection)
{
    int shown = 0;
    const auto closeWhenShown = [&] {
        WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& dialog) {
            ++shown;
            dialog.close();
        });
    };
    dateAnswer = "18/06/2026";
    closeWhenShown();
    kvb::rents::SetAdvanceEntryMode(true); // as the sub-menu's "en saisie d'avance..." sets it
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
    EXPECT_EQ(asked, QStringList({"avance 16/06/2026"}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateSaisieDAvance), "18/06/2026");
    EXPECT_FALSE(kvb::rents::AdvanceEntryMode());

    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT) VALUES (120, ?, 0, ?, 10)", {QDate(2026, 6, 15), tenant});
    kvb::WritePref(kvb::Pref(4), QString::number(kvb::GetLastNoEcr(false, QString(), true)));
    asked.clear();
    dateAnswer = "16/06/2026";
    closeWhenShown();
    {
        DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment saisir à la journée du 15/06/2026 qui est clôturée ?");
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
    }
    EXPECT_EQ(asked, QStringList({"15/06/2026"}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "16/06/2026");
    EXPECT_EQ(timerRuns, 1);
}

} // namespace
} // namespace kvbtest
