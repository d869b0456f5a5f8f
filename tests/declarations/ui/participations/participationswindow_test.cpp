// The participations windows from the fee menu on attached and hand-entered rows: the list by
// selection and sort with its caption, the buttons that follow the row, the printed list, and
// the due window refused when there is nothing due.
#include "accounts/saving/accountsavehooks.h"
#include "core/records/year/yearflags.h"
#include "core/settings/officefolders.h"
#include "core/users/currentuser.h"
#include "core/settings/uppercaseentry.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/participations/dpartar.h"
#include "declarations/ui/participations/participationswindow.h"
#include "platform/ui/windows/forms.h"
#include "print/layout/reportheaderentryno.h"
#include "platform/uiservices/twips.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/participations/participationsfixture.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/fees/lists/recordingfeewindow.h"
#include "tests/print/printjobfixture.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace {

class ParticipationsWindowTest : public kvbtest::ParticipationsTest {
protected:
    void SetUp() override
    {
        ParticipationsTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::InitOfficeFolders();
        kvb::SetEntryAllowed(true);
        area.show();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
        hand = toReceive(notaryA, QDate(2026, 1, 10), 80);
        const qint32 note1 = note(notaryB, "130", QDate(2026, 2, 5), 300, 1);
        attached = toReceive(notaryB, QDate(2026, 2, 5), 300, note1, QDate(2026, 2, 6), QDate(2026, 3, 1));
        toReceive(0, QDate(2026, 2, 5), 10); // without account: deleted as the window opens
    }

    void TearDown() override
    {
        for (auto* window : {static_cast<kvb::FPartWindow*>(platform::ui::FindForm<kvb::FPartAR>()),
                             static_cast<kvb::FPartWindow*>(platform::ui::FindForm<kvb::FPartAP>())})
            if (window != nullptr)
                window->Unload();
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        ParticipationsTest::TearDown();
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvbtest::PdfOutput output;
    qint32 hand = 0, attached = 0;
};

TEST_F(ParticipationsWindowTest, ToReceiveListedSelectedSortedAndPrinted)
{
    ASSERT_TRUE(commands.Run("MenuTaxe", 31));
    kvb::FPartAR* window = platform::ui::FindForm<kvb::FPartAR>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Participations à recevoir"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM PARTAR WHERE NUMCPT<=0"), 0);
    EXPECT_EQ(window->GridCaption->text(), QStringLiteral("Participations à recevoir - 2"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 0)->text(), QStringLiteral("130"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 2)->text(), QStringLiteral("T"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 3)->text(), QStringLiteral("4150-ME BERNARD"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 6)->text(), QStringLiteral("300,00"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 9)->text(), QStringLiteral("01/03/26"));
    // An attached row: its note may be opened; the hand-entered one has no note.
    EXPECT_TRUE(window->Command1[5].isEnabled());
    EXPECT_TRUE(window->Command1[7].isEnabled());
    window->SSDBGrid1->setCurrentCell(1, 0);
    EXPECT_FALSE(window->Command1[5].isEnabled());

    window->ComboTri->setCurrentIndex(1);
    EXPECT_EQ(window->SSDBGrid1->item(0, 3)->text(), QStringLiteral("4150-ME ALBERT"));
    window->ComboSel->setCurrentIndex(3);
    EXPECT_EQ(window->GridCaption->text(), QStringLiteral("Participations à recevoir reçues à ce jour - 1"));
    ASSERT_EQ(window->Listing().rows.size(), 1);
    EXPECT_EQ(window->Listing().rows.at(0).num, attached);

    window->Text1->setText(QStringLiteral("4150-000002"));
    QString message;
    EXPECT_TRUE(window->ValidControl(message));
    EXPECT_EQ(window->Text1->text(), QStringLiteral("4150-000002 ME BERNARD"));
    EXPECT_EQ(window->GridCaption->text(),
              QStringLiteral("Participations à recevoir reçues à ce jour - 4150-000002 ME BERNARD - 1"));

    window->ImprListe();
    EXPECT_EQ(output.titles, QStringList{QStringLiteral("Participations à recevoir reçues à ce jour - 4150-000002 ME BERNARD par Notaire")});
    EXPECT_EQ(output.pdfs, 1);

    window->Text1->setText(QStringLiteral("ZZZ"));
    EXPECT_FALSE(window->ValidControl(message));
    EXPECT_EQ(message, QStringLiteral("Ce compte n'existe pas !"));
    EXPECT_EQ(window->Text1->text(), QString());
    EXPECT_EQ(window->NotaryFilter(), 0);
}

TEST_F(ParticipationsWindowTest, HandEnteredRowEditedByDoubleClick)
{
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0.2', #01/01/2000#)");
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0.04', #01/01/2000#)");
    db.Execute("UPDATE PARTAR SET IDECRET=2, ITARIF=0, ASS1=100, LIBHON1='ACTE', COEFF1='1', PRC1='50 %' WHERE NUM=?", {hand});
    ASSERT_TRUE(commands.Run("MenuTaxe", 31));
    kvb::FPartAR* window = platform::ui::FindForm<kvb::FPartAR>();
    ASSERT_NE(window, nullptr);
    window->SSDBGrid1->setCurrentCell(1, 0);
    ASSERT_EQ(window->CurrentRow()->num, hand);
    EXPECT_TRUE(window->Command1[9].isEnabled()); // "Modifier"
    window->DoubleClick();
    kvb::DPartAR* dialog = platform::ui::FindForm<kvb::DPartAR>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::NotaryBox].text(), QStringLiteral("4150-000001 ME ALBERT"));
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::DateBox].text(), QStringLiteral("10/01/2026"));
    EXPECT_FALSE(dialog->Combo4->isEnabled());
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::LineBox(1, 5)].text(), QStringLiteral("50,00"));
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::TotalBox].text(), QStringLiteral("58,00"));

    dialog->Text1[kvb::DPartAR::LineBox(1, 1)].setText(QStringLiteral("300"));
    QString message;
    EXPECT_TRUE(dialog->ValidControl(kvb::DPartAR::LineBox(1, 1), message));
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::TotalBox].text(), QStringLiteral("174,00"));
    dialog->Text1[kvb::DPartAR::AffaireBox].setText(QStringLiteral("PARTAGE"));
    // A notary created from "Nouveau compte ..." becomes the participation's account at once.
    ASSERT_TRUE(kvb::AccountSaveHooksInstalled().answerRequester);
    EXPECT_TRUE(kvb::AccountSaveHooksInstalled().answerRequester(kvb::DPartARRequester, notaryB));
    EXPECT_EQ(dialog->Text1[kvb::DPartAR::NotaryBox].text(), QStringLiteral("4150-000002 ME BERNARD"));
    dialog->Ok();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(platform::ui::FindForm<kvb::DPartAR>(), nullptr);
    EXPECT_EQ(number("SELECT TOTAL FROM PARTAR WHERE NUM=?", {hand}), 174);
    EXPECT_EQ(number("SELECT NUMCPT FROM PARTAR WHERE NUM=?", {hand}), notaryB);
    ASSERT_EQ(window->CurrentRow()->num, hand);
    EXPECT_EQ(window->SSDBGrid1->item(1, 3)->text(), QStringLiteral("4150-ME BERNARD"));
    EXPECT_EQ(window->SSDBGrid1->item(1, 5)->text(), QStringLiteral("PARTAGE"));
    EXPECT_EQ(window->SSDBGrid1->item(1, 6)->text(), QStringLiteral("174,00"));
}

TEST_F(ParticipationsWindowTest, DueRefusedWhenNothingIsDue)
{
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a pas de participation due !");
    EXPECT_TRUE(commands.Run("MenuTaxe", 32));
    EXPECT_EQ(platform::ui::FindForm<kvb::FPartAP>(), nullptr);
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Gestion des participations dues..."));
    EXPECT_EQ(dialogs.Asked().back().style, platform::ui::vbInformation);
}

TEST_F(ParticipationsWindowTest, TheDueListOpensItsNoteWhateverTheYearButNotForAProfile5)
{
    due(note(notaryA, "140", QDate(2026, 2, 8), 1200, 0, "SUCCESSION"));
    kvbtest::RecordingFeeWindow fee(QStringLiteral("4150-000001"));
    fee.account = notaryA;
    kvb::InstallFeeNoteWindowHook(&fee);
    kvb::SetEntryAllowed(false);
    ASSERT_TRUE(commands.Run("MenuTaxe", 32));
    kvb::FPartAP* window = platform::ui::FindForm<kvb::FPartAP>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Command1[5].isEnabled()) << "no button while entry is not allowed";
    window->DoubleClick();
    EXPECT_EQ(fee.calls.size(), 2) << "the note opened all the same";
    fee.calls.clear();
    kvb::CurrentUser().PROFIL = 5;
    window->DoubleClick();
    EXPECT_TRUE(fee.calls.isEmpty());
    kvb::InstallFeeNoteWindowHook(nullptr);
    kvb::SetEntryAllowed(true);
}

// The fee lists offer the client's open tasks; the participations offer its oppositions alone.
TEST_F(ParticipationsWindowTest, AnAttachedRowOpensItsNoteWithoutTheTasksQuestion)
{
    kvbtest::RecordingFeeWindow fee(QStringLiteral("4150-000002"));
    fee.account = notaryB;
    kvb::InstallFeeNoteWindowHook(&fee);
    db.Execute("INSERT INTO TACHES (LIB, CLO, NUMLIEN, DTALERTE) VALUES ('Relancer', 0, ?, #01/01/2020#)", {notaryB});
    ASSERT_TRUE(commands.Run("MenuTaxe", 31));
    kvb::FPartAR* window = platform::ui::FindForm<kvb::FPartAR>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->CurrentRow()->num, attached);
    window->DoubleClick();
    kvb::InstallFeeNoteWindowHook(nullptr);
    EXPECT_EQ(fee.calls, QStringList({QStringLiteral("open %1").arg(window->CurrentRow()->numJtx), QStringLiteral("focus")}));
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

TEST_F(ParticipationsWindowTest, DueListedNegated)
{
    due(note(notaryA, "140", QDate(2026, 2, 8), 1200, 0, "SUCCESSION"));
    ASSERT_TRUE(commands.Run("MenuTaxe", 32));
    kvb::FPartAP* window = platform::ui::FindForm<kvb::FPartAP>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GridCaption->text(), QStringLiteral("Participations dues - 1"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 5)->text(), QStringLiteral("SUCCESSION"));
    EXPECT_EQ(window->SSDBGrid1->item(0, 6)->text(), QStringLiteral("-1 200,00"));

    // Its account and object columns are its own: the object gives 800 twips of a widening back.
    for (const auto& [extra, account, object] : {std::tuple{0, 2580, 2935}, std::tuple{4000, 4580, 4135}}) {
        window->Widen(extra);
        EXPECT_EQ(window->SSDBGrid1->columnWidth(3), platform::ui::TwipsToPixelsX(account)) << extra;
        EXPECT_EQ(window->SSDBGrid1->columnWidth(5), platform::ui::TwipsToPixelsX(object)) << extra;
    }

    // The notary filter is typed in capitals when the office asks for them.
    kvb::SetUpperCaseEntry(true);
    QTest::keyClicks(window->Text1, "me");
    kvb::SetUpperCaseEntry(false);
    QTest::keyClicks(window->Text1, "a");
    EXPECT_EQ(window->Text1->text(), QStringLiteral("MEa"));
}

} // namespace
