// The follow-up's histories from the program's consultation menu.
#include "core/records/year/maindb.h"
#include "entry/ui/deposit/fvorelihisto.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

using VoreliHistoryMenu = kvbtest::ProgramFrameTest;

TEST_F(VoreliHistoryMenu, BothHistoriesOpenFromTheConsultationMenu)
{
    start();
    ASSERT_TRUE(frame->OffersCommand(QStringLiteral("MenuConsulte"), 11));
    ASSERT_TRUE(frame->OffersCommand(QStringLiteral("MenuConsulte"), 12));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("L'historique est vide !"));
    frame->MenuClick(QStringLiteral("MenuConsulte"), 11);

    kvb::MainDb().Execute(QStringLiteral("INSERT INTO VORELIHISTO (DATECLOJ, NOECR, NUMCPT, DEBIT, CREDIT, ACTION, ACTION_MOTIF) "
                                         "SELECT #05/14/2026#, 7, MIN(NUM), 0, 100, 3, 'ACTE' FROM CPT"));
    QString shown;
    kvbtest::WhenShownModal<kvb::FVoreliHisto>([&](kvb::FVoreliHisto& window) {
        shown = window.Caption() + u'|' + QString::number(window.SSDBGrid1->rowCount());
        window.Unload();
    });
    frame->MenuClick(QStringLiteral("MenuConsulte"), 12);
    EXPECT_EQ(shown, QStringLiteral("Historique des 'Clients non mouvementés à tranférer vers DO'...|1"));
}

} // namespace
