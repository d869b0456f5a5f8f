// The transfer requests from the program's own main window: the automatic-entry menu's "Demandes
// de virement CDCNet-EDI..." and the consultation menu's "Demandes de virement CDCNet-EDI
// supprimées..." both offer their command and open what they name.
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/menuarray.h"
#include "tests/app/programframefixture.h"
#include "transfers/ui/requests/dvrtdemrefus.h"

#include <QDir>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class TransferRequestMenu : public kvbtest::ProgramFrameTest {};

TEST_F(TransferRequestMenu, RequestsAndRefusedRequestsFromTheirMenus)
{
    start();
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuMakro"), 27));
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuConsulte"), 18));
    EXPECT_TRUE(frame->Menu(QStringLiteral("MenuConsulte"))->Enabled(18));

    kvb::WritePref(kvb::Pref::VersionInteropActes, QStringLiteral("2005"));
    kvb::WritePref(kvb::Pref::JlCdcDcn, QStringLiteral("0"));
    dialogs.AnswerMsgBox(platform::ui::vbOK,
                         QStringLiteral("Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !"));
    frame->MenuClick(QStringLiteral("MenuMakro"), 27);
    ASSERT_FALSE(dialogs.Asked().isEmpty()) << "the 2005 request window checked its journal";

    // From interop 2007 on the request window of the converted requests opens, and checks the same.
    kvb::WritePref(kvb::Pref::VersionInteropActes, QStringLiteral("2008"));
    dialogs.AnswerMsgBox(platform::ui::vbOK,
                         QStringLiteral("Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !"));
    frame->MenuClick(QStringLiteral("MenuMakro"), 27);
    EXPECT_EQ(dialogs.Unused(), 0);

    kvb::MainDb().Execute("INSERT INTO VRTDEMREFUS (NOMFIC, MOTIF) VALUES ('HYP_2.XML', '103 - type inconnu')");
    frame->MenuClick(QStringLiteral("MenuConsulte"), 18);
    auto* refused = platform::ui::FindForm<kvb::DVrtDemRefus>();
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isVisible());
    ASSERT_EQ(refused->SSDBGrid1->rowCount(), 1);
    EXPECT_EQ(refused->SSDBGrid1->item(0, 0)->text(), QStringLiteral("HYP_2.XML"));
}

} // namespace
