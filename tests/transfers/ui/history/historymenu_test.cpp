#include "transfers/ui/history/fedihisto.h"
#include "transfers/ui/transfermenucommands.h"

#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "platform/ui/windows/forms.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/support/whenshownmodal.h"
#include "tests/transfers/noticejobfixture.h"

namespace {

// "Consultation" ▸ "Virements CDCNet-EDI..." in the program: a transfer found, its notice printed
// then replayed from the kept copy, and its notice file exported.
class HistoryMenuTest : public kvbtest::NoticeJobTest {
protected:
    void SetUp() override
    {
        NoticeJobTest::SetUp();
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2026");
        kvb::WritePref(kvb::Pref::VersionInteropActes, "2008");
        platform::SetDriveFolder("X", path("share"));
        kvb::WritePref(kvb::Pref(319), "X:\\AOP");
        QDir().mkpath(path("share/AOP"));
        kvb::transfers::RegisterMenuCommands(commands, [] { return false; }, {});
    }

    void TearDown() override
    {
        if (auto* window = platform::ui::FindForm<kvb::FEdiHisto>())
            window->Unload();
        platform::SetDriveFolder("X", QString());
        NoticeJobTest::TearDown();
    }

    void printTo(const QString& pdf)
    {
        kvb::OutputRequests().PdfTargetName = path(pdf);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(4); });
    }

    kvb::MenuCommands commands;
};

TEST_F(HistoryMenuTest, FindPrintReplayAndExport)
{
    archived(1);
    ASSERT_TRUE(commands.Run("MenuConsulte", 16));
    kvb::FEdiHisto* window = platform::ui::FindForm<kvb::FEdiHisto>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->SSDBGrid1Caption->text(), "Aucun virement trouvé") << "nothing prepared";
    EXPECT_FALSE(window->Command1[3].isEnabled());

    window->Combo2->setCurrentIndex(1);
    EXPECT_EQ(window->SSDBGrid1Caption->text(), "1 virement(s) trouvé(s)");
    ASSERT_EQ(window->SSDBGrid1->rowCount(), 1);
    ASSERT_TRUE(window->Command1[3].isEnabled());

    printTo("first.pdf");
    window->SSDBGrid1_DblClick();
    EXPECT_TRUE(QFile::exists(path("first.pdf")));
    EXPECT_EQ(rows("VRTVALID", "DOCAO<>''"), 1);
    EXPECT_FALSE(jobPages()[0].duplicata);

    printTo("second.pdf");
    window->Command1[3].click();
    EXPECT_TRUE(QFile::exists(path("second.pdf")));
    EXPECT_TRUE(jobPages()[0].duplicata) << "the kept copy replayed";

    db.Execute("UPDATE VRTVALID SET AO='<AVOPERE>OK</AVOPERE>'");
    EXPECT_EQ(window->Command1[4].text(), "Exporter l'avis d'opéré");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "- Id du message : ABC123")
        .AnswerMsgBox(platform::ui::vbOK, "L'export a été réalisé avec succès !");
    window->Command1[4].click();
    EXPECT_EQ(bytes(path("share/AOP/Teleactes_VIR_20260312_ABC123_AOP.XML")), QByteArray("<AVOPERE>OK</AVOPERE>"));
}

// A print asked afresh and then cancelled in the print dialog prints nothing: the kept copy stays
// and the next print is still asked afresh.
TEST_F(HistoryMenuTest, ACancelledPrintKeepsTheRegenerateMode)
{
    archived(1);
    ASSERT_TRUE(commands.Run("MenuConsulte", 16));
    kvb::FEdiHisto* window = platform::ui::FindForm<kvb::FEdiHisto>();
    ASSERT_NE(window, nullptr);
    window->Combo2->setCurrentIndex(1);
    ASSERT_EQ(window->SSDBGrid1->rowCount(), 1);
    printTo("kept.pdf");
    window->Command1[3].click();
    ASSERT_EQ(rows("VRTVALID", "DOCAO<>''"), 1);

    window->Frame1_RightClick();
    ASSERT_TRUE(window->Command1[3].font().bold());
    kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(2); });
    window->Command1[3].click();
    EXPECT_TRUE(window->Command1[2].font().bold());
    EXPECT_TRUE(window->Command1[3].font().bold());
    EXPECT_EQ(rows("VRTVALID", "DOCAO<>''"), 1) << "the kept copy stays";
}

} // namespace
