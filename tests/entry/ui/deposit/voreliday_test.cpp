// The compulsory follow-up of the day in the new-DO mode: while its search stops on an ambiguous
// 4119 account, the automatic entries, the journal cell and the posting offer to resume it instead
// of working; its window refuses to close from its title bar while it is compulsory.
#include "core/settings/programini.h"
#include "entry/deposit/followup/voreliday.h"
#include "entry/ui/deposit/fvoreli.h"
#include "entry/ui/deposit/vorelimenu.h"
#include "tests/entry/ui/deposit/vorelifixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* resumeQuestion = "La saisie d'écritures n'est pas permise tant que le traitement du module 'Clients non "
                                       "mouvementés à transférer ce jour vers DO...' n'a pas été achevé !\r\n\r\nVoulez-vous "
                                       "accéder à ce module ?";

// A second open 4119 account of DUPONT's case makes the search stop.
class VoreliDayTest : public kvbtest::VoreliOffice {
protected:
    void SetUp() override
    {
        VoreliOffice::SetUp();
        kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
        twin = addAccount("4119", "000778", "DUPONT");
        db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {twin});
    }

    void TearDown() override
    {
        kvb::SetVoreliMandatory(false);
        kvb::SetVoreliEntryBlock(false);
        VoreliOffice::TearDown();
    }

    // The day's run opened as the day starts: it stops on the twin accounts and blocks entries.
    void blockedDay()
    {
        ASSERT_TRUE(kvb::VoreliDayRunDue());
        dialogs.AnswerMsgBox(platform::ui::vbOK, "est associé à plusieurs comptes 4119 avec la même affaire !");
        kvb::OpenVoreliDayRun();
        ASSERT_TRUE(kvb::VoreliEntryBlock());
        EXPECT_FALSE(kvb::VoreliMandatory()) << "cleared as the window unloads";
    }

    qint32 twin = 0;
};

TEST_F(VoreliDayTest, BlockedEntriesOfferTheFollowUpAndNothingElse)
{
    blockedDay();

    // The automatic entries: the question instead of the dialog.
    dialogs.AnswerMsgBox(platform::ui::vbNo, resumeQuestion);
    EXPECT_TRUE(commands.Run("MenuMakro", 8));
    // The journal cell: refused and emptied.
    dialogs.AnswerMsgBox(platform::ui::vbNo, resumeQuestion);
    keys("10");
    EXPECT_EQ(window->Model().FocusCell(), kvb::EntryCell::Journal);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->text().trimmed(), "");
    // The posting.
    dialogs.AnswerMsgBox(platform::ui::vbNo, resumeQuestion);
    EXPECT_EQ(window->Comptabiliser(), kvb::PostingOutcome::Refused);

    // Resumed once the case is mended: the search lifts the block.
    db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?", {twin});
    bool shown = false;
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& followUp) {
        shown = true;
        EXPECT_TRUE(kvb::VoreliMandatory());
        followUp.Unload();
    });
    dialogs.AnswerMsgBox(platform::ui::vbYes, resumeQuestion);
    EXPECT_TRUE(commands.Run("MenuMakro", 3));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(kvb::VoreliEntryBlock());
}

TEST_F(VoreliDayTest, TheCompulsoryRunClosesOnlyThroughItsButton)
{
    db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?", {twin});
    struct Case {
        const char* ignoreKey;
        bool closes;
    };
    for (const Case c : {Case{"0", false}, Case{"1", true}}) {
        kvb::WriteProgramParam(QStringLiteral("AUDIT2021_IGNORE_OBLIGATION_VRT_DO"), QString::fromLatin1(c.ignoreKey));
        bool stayed = false;
        kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& followUp) {
            dialogs.AnswerMsgBox(platform::ui::vbOK, c.closes ? "En présence de AUDIT2021_IGNORE_OBLIGATION_VRT_DO=1 cette "
                                                                "obligation est ignorée."
                                                              : "Ce module ne peut être fermé qu'en cliquant dans le bouton "
                                                                "'Exécuter ces actions...' situé dans le bas de la fenêtre.");
            followUp.close();
            stayed = followUp.isVisible();
            if (stayed)
                followUp.Unload();
        });
        kvb::OpenVoreliDayRun();
        EXPECT_EQ(stayed, !c.closes) << c.ignoreKey;
        EXPECT_FALSE(kvb::VoreliMandatory());
    }
}

} // namespace
