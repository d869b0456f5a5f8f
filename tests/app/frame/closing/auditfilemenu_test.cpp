// "Arrêté de comptabilité à distance - Transmission des documents pour inspection..." from the
// program's own main window: the audit-file window opens modeless on the last closed day.
#include "core/records/year/maindb.h"
#include "platform/ui/windows/forms.h"
#include "tasks/ui/auditfile/auditfilewindow.h"
#include "tests/app/programframefixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class AuditFileMenu : public kvbtest::ProgramFrameTest {};

TEST_F(AuditFileMenu, OpensModelessOnTheLastClosedDay)
{
    start();
    kvb::MainDb().Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {QDate(2025, 1, 13)});
    frame->MenuClick(QStringLiteral("MenuInspect"), 4);
    auto* window = platform::ui::FindForm<kvb::FInspection>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->IsShownModal());
    EXPECT_EQ(window->LabelDateCloj->text(), "13/01/2025");
    window->Unload();
}

} // namespace
