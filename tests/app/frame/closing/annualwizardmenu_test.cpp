// "Clôture d'exercice..." from the program's own main window: the wizard's step "Déclaration
// d'activité professionnelle..." closes the wizard and runs the print menu's declaration entry.
#include "closing/ui/annual/dclota.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "declarations/ui/profession/dficcsn.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "tests/app/programframefixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class AnnualWizardMenu : public kvbtest::ProgramFrameTest {};

TEST_F(AnnualWizardMenu, TheDeclarationStepLeavesTheWizardForTheDeclarationEntry)
{
    start();
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2026")); // no reopening dialog, no January question
    platform::db::Recordset last = kvb::MainDb().OpenRecordset("SELECT MAX(NOECR) FROM ECR WHERE AVANCE=0 OR AVANCE IS NULL");
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QString::number(platform::CLng(last.Value(0))));
    last.Close();
    frame->MenuClick(QStringLiteral("MenuUtil"), 10);
    kvb::DClotA* wizard = platform::ui::FindForm<kvb::DClotA>();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->Command3[3].isEnabled());

    // The new office has no address yet: the form asks for it first.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Cette zone est obligatoire."));
    wizard->Command3[3].click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(platform::ui::FindForm<kvb::DClotA>(), nullptr);
    EXPECT_NE(platform::ui::FindForm<kvb::DFicCSN>(), nullptr);
}

} // namespace
