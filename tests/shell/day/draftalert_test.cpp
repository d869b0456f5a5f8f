#include "shell/day/draftalert.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/uiservices/msgbox.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

class DraftAlert : public kvbtest::SchemaDbTest {
protected:
    int opened = 0;

    bool alert(const QString& module)
    {
        return kvb::AlertBrouillard(module, [this] { ++opened; });
    }
};

TEST_F(DraftAlert, NothingWaitingOrNumbersShownAfterPostingAsksNothing)
{
    kvbtest::DialogScript dialogs;
    EXPECT_FALSE(alert("TAXE"));
    kvb::WriteProgramParam("BROUILLARD", "3");
    kvb::WritePref(kvb::Pref::AfficheNoEcrApresComptabilisation, "1");
    EXPECT_FALSE(alert("TAXE"));
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

TEST_F(DraftAlert, OncePerModuleUntilTheEntryWindowCloses)
{
    kvb::WriteProgramParam("BROUILLARD", "3");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Il y a 3 écriture(s) en attente dans le brouillard");
    EXPECT_FALSE(alert("TAXE"));
    EXPECT_FALSE(alert("TAXE"));
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous d'abord accéder à la saisie d'écritures afin de comptabiliser ?");
    EXPECT_TRUE(alert("VALID. EDI"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.Asked().at(0).title, "Ecritures présentes dans le brouillard");
    kvb::WriteProgramParam("BROUILLARD_ALERTE", "");
    dialogs.AnswerMsgBox(platform::ui::vbNo);
    EXPECT_FALSE(alert("VALID. EDI"));
}

} // namespace
