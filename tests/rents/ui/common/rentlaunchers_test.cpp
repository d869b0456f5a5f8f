// The search launchers' answers (a record at once, 0, -1, -2, the dialog's choice) and the opener
// of the building window, on the buildings and lots of the building window's year and two leases.
#include "rents/ui/lease/dfindbail.h"
#include "rents/ui/building/dfindimm.h"
#include "rents/ui/lot/dfindlot.h"
#include "rents/ui/common/rentlaunchers.h"
#include "rents/ui/common/showafterhide.h"
#include "tests/rents/ui/building/fimmfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QKeyEvent>
#include <QApplication>
#include <QKeyEvent>
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class RentLaunchersTest : public kvbtest::FImmTest {
protected:
    void addEachClassExtras() override
    {
        FImmTest::addEachClassExtras();
        const qint32 tenant = accountOf.at("4111");
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, TOTECH) VALUES ('00031', ?, ?, 100)", {owner, tenant});
        firstLease = last("BAIL");
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, TOTECH) VALUES ('00032', ?, ?, 900)", {owner, tenant});
    }

    static void pressEscape(QWidget& target)
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&target, &escape);
    }

    qint32 firstLease = 0;
};

TEST_F(RentLaunchersTest, TheLeaseSearchAnswersAtOnceOrShowsItsList)
{
    EXPECT_EQ(kvb::FindBailDlg("00031", false, 1), firstLease) << "one lease: answered without the dialog";
    EXPECT_EQ(kvb::FindBailDlg("ZZZ", false, 1), -1) << "none: -1 without the dialog";
    db.Execute("UPDATE BAIL SET DTFIN=? WHERE NUM=?", {QDate(2020, 1, 1), firstLease});
    kvbtest::WhenShownModal<kvb::DFindBail>([this](kvb::DFindBail& dialog) {
        EXPECT_EQ(dialog.ResultCount(), 2);
        for (int row = 0; row < dialog.ResultCount(); ++row)
            EXPECT_EQ(dialog.RowEnded(row), dialog.ResultNum(row) == firstLease) << "the ended lease in the \"PARTI\" style";
        EXPECT_TRUE(dialog.Command2->isVisible());
        dialog.Command2->click();
    });
    EXPECT_EQ(kvb::FindBailDlg("DURAND", true, 1), -2) << "several: the dialog, here \"Nouveau compte...\"";
    kvbtest::WhenShownModal<kvb::DFindBail>([](kvb::DFindBail& dialog) {
        EXPECT_EQ(dialog.ResultCount(), 0) << "an empty text shows the empty list";
        pressEscape(dialog);
    });
    EXPECT_EQ(kvb::FindBailDlg("", false, 1), 0);
}

TEST_F(RentLaunchersTest, TheBuildingSearchAnswersZeroOneOrTheDialogs)
{
    EXPECT_EQ(kvb::FindImmDlg("FOCH", 2, false), foch);
    EXPECT_EQ(kvb::FindImmDlg("NULLE VOIE", 2, false), 0);
    EXPECT_EQ(kvb::FindImmDlg("LYON", 5, false), lilas) << "the locality criterion";
    kvbtest::WhenShownModal<kvb::DFindImm>([](kvb::DFindImm& dialog) { dialog.Command2->click(); });
    EXPECT_EQ(kvb::FindImmDlg("", 2, true), -2);
    kvbtest::WhenShownModal<kvb::DFindImm>([](kvb::DFindImm& dialog) {
        EXPECT_FALSE(dialog.Command2->isVisible());
        dialog.Text1->setText("FOCH");
        dialog.Command1->click();
        pressEscape(*dialog.SSDBGrid1);
    });
    EXPECT_EQ(kvb::FindImmDlg("", 2, false), -1) << "searched again inside, then Esc";
}

TEST_F(RentLaunchersTest, TheLotSearchTakesAStarForNothingAndAnOwner)
{
    QString star = "*";
    kvbtest::WhenShownModal<kvb::DFindLot>([](kvb::DFindLot& dialog) {
        EXPECT_EQ(dialog.Text1->text(), "");
        EXPECT_TRUE(dialog.Text2->isEnabled());
        EXPECT_FALSE(dialog.Command2->isVisible());
        dialog.ChooseRow(1);
    });
    const qint32 chosen = kvb::FindLotDlg(star, 1, false, 0);
    EXPECT_EQ(star, "") << "the caller's text emptied";
    EXPECT_GT(chosen, 0);
    QString number = "00002";
    EXPECT_EQ(kvb::FindLotDlg(number, 1, false, owner), chosen) << "one lot of the owner, without the dialog";
    QString none = "99";
    EXPECT_EQ(kvb::FindLotDlg(none, 1, false, owner), 0) << "an owner's search finding nothing shows nothing";
    kvbtest::WhenShownModal<kvb::DFindLot>([](kvb::DFindLot& dialog) {
        EXPECT_EQ(dialog.GridCaption->text(), "Aucune fiche trouvée");
        pressEscape(dialog);
    });
    EXPECT_EQ(kvb::FindLotDlg(none, 1, false, 0), 0) << "without an owner the dialog opens to search again";
}

TEST_F(RentLaunchersTest, TheOpenerShowsTheBuildingOnItsRecord)
{
    EXPECT_FALSE(kvb::OpenFicheImm(99999));
    kvb::FImm* hidden = platform::ui::FindForm<kvb::FImm>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible()) << "prepared, but nothing to show";
    EXPECT_TRUE(kvb::OpenFicheImm(foch));
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->Text1[0].text(), "00002");
    EXPECT_FALSE(hidden->PictFiche->isHidden());
    EXPECT_TRUE(kvb::OpenFicheImm(lilas)) << "again on the window shown";
    EXPECT_EQ(hidden->Text1[0].text(), "00001");
}

TEST(RentRecordWindowSizes, TheListKeepsWholeRows)
{
    const std::pair<int, int> cases[] = {{0, 45}, {239, 45}, {480, 285}, {5000, 4605}, {5040, 4845}};
    for (const auto& [panel, grid] : cases)
        EXPECT_EQ(kvb::RecordListGridHeight(panel), grid) << panel;
}

// A dialog that asks to be shown again twice, as the reminder and indexation dialogs do.
class AgainDialog : public platform::ui::Window {
public:
    AgainDialog() : Window(QStringLiteral("AgainDialog")) {}
    bool bShowAfterHide = false;
    int shows = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        Window::showEvent(event);
        ++shows;
        QMetaObject::invokeMethod(this, [this] {
            bShowAfterHide = shows < 3;
            Hide();
        }, Qt::QueuedConnection);
    }
};

TEST(RentShowLoop, ADialogIsShownAgainWhileItAsks)
{
    AgainDialog dialog;
    dialog.Load();
    kvb::ShowWhileAskedAgain(dialog);
    EXPECT_EQ(dialog.shows, 3);
    dialog.Unload();
}

} // namespace
