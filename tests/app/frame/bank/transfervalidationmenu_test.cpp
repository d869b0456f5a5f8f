// The transfer validation from the program's own main window: the accounting menu's "Validation
// des virements CDCNet-EDI..." offers its command and runs the window's opening.
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/app/programframefixture.h"

#include <gtest/gtest.h>

namespace {

class TransferValidationMenu : public kvbtest::ProgramFrameTest {};

TEST_F(TransferValidationMenu, TheAccountingMenuOpensTheValidation)
{
    start();
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuCompta"), 23));
    kvb::CurrentUser().EDIVALID = 1;
    kvb::WritePref(kvb::Pref(304), QStringLiteral("***"));
    kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("12345"));
    kvb::WritePref(kvb::Pref(319), QString());
    kvb::WritePref(kvb::Pref::VersionInteropActes, QStringLiteral("2008"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Veuillez compléter le chemin de stockage des AOP dans les 'Paramètres généraux' !"));
    frame->MenuClick(QStringLiteral("MenuCompta"), 23);
    ASSERT_FALSE(dialogs.Asked().isEmpty()) << "the opening checked its exchange folder";
    EXPECT_FALSE(kvb::HoldsLockRec(23));
}

} // namespace
