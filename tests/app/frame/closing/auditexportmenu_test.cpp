// The audit export from the program's own main window: "Export des données pour intégration dans
// le Rapport d'inspection" of the audit menu is offered and asks its date.
#include "print/ui/dialog/ddateannexe.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class AuditExportMenu : public kvbtest::ProgramFrameTest {};

TEST_F(AuditExportMenu, TheEntryAsksTheDateOfTheExport)
{
    start();
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuInspect"), 3));
    bool asked = false;
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([&asked](kvb::DdateAnnexe& dialog) {
        asked = dialog.Label1->text() == QLatin1String("Inspection en date comptable : ");
        dialog.Command1_Click(1);
    });
    frame->MenuClick(QStringLiteral("MenuInspect"), 3);
    EXPECT_TRUE(asked);
}

} // namespace
