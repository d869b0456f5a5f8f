#include "letters/ui/fselman.h"

#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcpt.h"
#include "core/settings/programini.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/forms.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/print/letters/lettersdbfixture.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace fselmantest {

class FSelManTest : public kvbtest::LettersDbTest {
protected:
    void SetUp() override
    {
        LettersDbTest::SetUp();
        kvb::RememberedFindCpt() = {};
        kvb::CurrentUser().PROFIL = 1;
    }
    void TearDown() override
    {
        kvb::RememberedFindCpt() = {};
        kvb::CurrentUser() = {};
        LettersDbTest::TearDown();
    }

    void chooseInSearch(const QString& text)
    {
        kvbtest::WhenShownModal<kvb::DFindCpt>([text](kvb::DFindCpt& dialog) {
            dialog.Text1->setText(text);
            dialog.command(QStringLiteral("FIND"));
            if (dialog.Data1().rowCount() == 0) {
                ADD_FAILURE() << "no account found";
                dialog.Command3->click();
                return;
            }
            dialog.ChooseRow(0);
        });
    }
};

TEST_F(FSelManTest, AccountsAreAddedOnceAndRemovedWithTheirFeeNotes)
{
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, CONFIDENTIEL, DEBIT, CREDIT) VALUES ('', '41100000', 'CLIENTS', 1, 0, 0, 0)");
    const int account = addAccount(QStringLiteral("DURAND"), 0, 0);
    db.Execute("UPDATE CPT SET TYPE=0, CONFIDENTIEL=0 WHERE NUM=?", {account});
    db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], OBJET, TERMINE) VALUES (?, 'T1', ?, 'VENTE', 1)",
               {account, QDate(2026, 2, 1)});
    kvb::FSelMan window;
    window.Load();
    EXPECT_EQ(window.Caption(), "Editions en série");
    ASSERT_EQ(window.List1[1]->count(), 1) << "without the statements and fee prints only the letter is offered";
    EXPECT_EQ(window.List1[1]->item(0)->text(), "Courrier");

    chooseInSearch(QStringLiteral("DURAND"));
    window.Command1_Click(0);
    ASSERT_EQ(window.List1[0]->count(), 1);
    EXPECT_EQ(window.List1[2]->count(), 1);
    EXPECT_TRUE(window.List1[2]->item(0)->text().startsWith(window.List1[0]->item(0)->text() + " - T1 - 01/02/2026"));

    chooseInSearch(QStringLiteral("DURAND"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte fait déjà partie de la liste !");
        window.Command1_Click(0);
    }
    EXPECT_EQ(window.List1[0]->count(), 1);

    window.List1[0]->setCurrentRow(0);
    window.Command1_Click(1);
    EXPECT_EQ(window.List1[0]->count(), 0);
    EXPECT_EQ(window.List1[2]->count(), 0);
    window.Unload();
}

TEST_F(FSelManTest, StatementsTakeTheArchivedYearsAsTheWorkstationShowsThem)
{
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, CONFIDENTIEL, DEBIT, CREDIT) VALUES ('', '41100000', 'CLIENTS', 1, 0, 0, 0)");
    const int account = addAccount(QStringLiteral("DURAND"), 0, 0);
    db.Execute("UPDATE CPT SET TYPE=0, CONFIDENTIEL=0 WHERE NUM=?", {account});
    QList<bool> archives;
    kvb::PrintJobAttachments().PrintCptStatement = [&archives](qint32, bool archive, bool, double) { archives << archive; };
    for (const char* shown : {"0", "1"}) {
        kvb::WriteProgramParam(QStringLiteral("VISU_ARCHIVE"), QString::fromLatin1(shown));
        kvb::FSelMan window;
        window.Load();
        chooseInSearch(QStringLiteral("DURAND"));
        window.Command1[0]->click();
        window.List1[1]->item(0)->setSelected(true); // "Edition de compte"
        QTimer::singleShot(0, [] {
            if (auto* dialog = platform::ui::FindForm<kvb::PrInit>())
                dialog->Command1_Click(3); // deferred: no printer needed
        });
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a rien à imprimer."); // the statement is a stand-in
        window.Command1[3]->click();
        window.Unload();
    }
    EXPECT_EQ(archives, (QList<bool>{false, true}));
    kvb::PrintJobAttachments().PrintCptStatement = nullptr;
    kvbtest::StopPrintEngine();
}

} // namespace fselmantest
