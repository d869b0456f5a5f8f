// The payroll month carried into the entry window as it opens.
#include "entry/draft/draftfile.h"
#include "entry/imports/payrollimport.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/entry/grid/entrygridfixture.h"
#include "tests/entry/imports/importfixture.h"

#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

using kvb::PayrollOutcome;

// Drives the import as a user would, through the menu command that opens the entry window, or
// calls ImportPAIE directly on the grid. Answers to message boxes have to be queued before the
// action that raises them.
class PayrollImportTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        kvb::SetDraftFolder(path("work/TempKVB/"));
        ASSERT_TRUE(QDir().mkpath(path("paie")));
        // The preference holds a folder in Windows form, so the test's own path is converted
        // before it is stored.
        kvb::WritePref(kvb::Pref::CheminTalvoPaie, platform::ToWindowsPath(path("paie")));
        // The payroll entry goes to this journal, which is why the tests look for NUMJRL=0.
        addJournal("00", "47000000", "OPERATIONS DIVERSES");
        salaries = addAccount("", "64100000", "SALAIRES");
        area.show();
        kvb::entry::RegisterMenuCommands(commands, [this] { return &area; });
    }

    void TearDown() override
    {
        // A test may leave its entry window open; it is unloaded while the base fixture is still
        // in place.
        if (kvb::FSaisie* window = kvb::entry::OpenFSaisie())
            window->Unload();
        EntryGridTest::TearDown();
    }

    QString ecrFile() { return path("paie/PAIE20.ECR"); }

    void writePayroll(const QStringList& lines)
    {
        // This companion file gives labels to accounts, one account=label pair per line. The
        // second line has no equals sign and must be ignored.
        platform::WriteTextLines(path("paie/PAIEINST.REM"), {"421000=PERSONNEL REMUNERATIONS DUES", "999999 SANS EGAL"});
        platform::WriteTextLines(ecrFile(), lines);
    }

    static QString payrollLine(const QString& account, const QString& label, const QString& debit, const QString& credit)
    {
        return kvbtest::PayrollFileLine(account, label, debit, credit);
    }

    QStringList month()
    {
        // The outer blanks must be tolerated although the columns are fixed, amounts use a comma
        // for thousands and a point for decimals, and the third line, worth zero, must be dropped.
        // Two lines of 1,234.56 remain, one on each side.
        return {"  " + payrollLine("641000", "SALAIRES MARS", "1,234.56", "") + "  ",
                payrollLine("421000", "NET A PAYER MARS", "", "1,234.56"), payrollLine("641000", "RIEN", "0.00", "")};
    }

    kvb::FSaisie* open()
    {
        EXPECT_TRUE(commands.Run("MenuCompta", 1));
        return kvb::entry::OpenFSaisie();
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    qint32 salaries = 0;
};

TEST_F(PayrollImportTest, TheMonthIsPostedOnceAndItsFileGoes)
{
    writePayroll(month());
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous les reporter ?");
    kvb::FSaisie* window = open();
    ASSERT_NE(window, nullptr);
    // Account 421000 is filled up with zeros to eight digits, and created with the label from the
    // companion file since the fixture doesn't add it.
    EXPECT_EQ(value("SELECT LIB FROM CPT WHERE NCPT='42100000' AND CLASSE=''").text(), "PERSONNEL REMUNERATIONS DUES");
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE NCPT LIKE '999999*'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND NUMJRL=0"), 2);
    EXPECT_EQ(number("SELECT MT FROM ECR WHERE NUMCPT=?", {salaries}), -1234.56);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMCPT=?", {salaries}).text().trimmed(), "SALAIRES MARS");
    // After a successful posting the grid is empty and the payroll file is gone, but the label
    // file stays.
    EXPECT_TRUE(window->Model().Grid().lines.empty());
    EXPECT_FALSE(QFileInfo::exists(ecrFile()));
    EXPECT_TRUE(QFileInfo::exists(path("paie/PAIEINST.REM")));
    // Opening the window again asks nothing.
    window->Unload();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0"), 2);
}

TEST_F(PayrollImportTest, AMalformedAccountPostsNothingAndNamesItsLine)
{
    // The first line is valid, so the empty grid and the empty ECR show that one bad account stops
    // the whole month.
    writePayroll({payrollLine("641000", "SALAIRES MARS", "100.00", ""), payrollLine("42#000", "NET", "", "100.00")});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous les reporter ?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "la ligne 2 n'est pas un numéro de compte valide");
    kvb::FSaisie* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dialogs.Asked().last().prompt.contains("42#000"));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    EXPECT_TRUE(QFileInfo::exists(ecrFile()));
}

TEST_F(PayrollImportTest, AnAmountThatIsNoAmountPostsNothingAndNamesItsLine)
{
    // The thousands comma is legal here, but only in its place: 12,345,67 is misgrouped.
    // 100,000,000.00 is too large and 10.005 has three decimals.
    for (const char* amount : {"1e308", "NaN", "ABC", "12,345,67", "100,000,000.00", "10.005"}) {
        SCOPED_TRACE(amount);
        writePayroll({payrollLine("641000", "SALAIRES MARS", "100.00", ""), payrollLine("421000", "NET", "", amount)});
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous les reporter ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "le montant de la ligne 2 n'est pas un montant valide");
        kvb::FSaisie* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->Model().Grid().lines.empty());
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
        EXPECT_TRUE(QFileInfo::exists(ecrFile()));
        // The import runs as the window opens, so it is closed for the next amount to be tried on
        // a fresh opening.
        window->Unload();
    }
}

TEST_F(PayrollImportTest, AFailureMidPostingLeavesNoLineAndTheFileInPlace)
{
    writePayroll(month());
    // The fault strikes on the second insert, when one line is already in ECR and has to be
    // undone.
    kvbtest::InjectFault(db, "BEFORE INSERT ON ECR WHEN (SELECT COUNT(*) FROM ECR)>=1");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous les reporter ?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La comptabilisation n'a pas eu lieu");
    kvb::FSaisie* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    // The two lines stay in the grid after the failure, so they can be posted from the window
    // without a new import.
    EXPECT_EQ(window->Model().Grid().lines.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(ecrFile()));
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    // The condition WHEN 0 is never true, so this trigger never fires and the next posting can
    // succeed.
    kvbtest::InjectFault(db, "BEFORE DELETE ON INDIV WHEN 0");
    window->Flags().enregistrementConfirmed = true;
    EXPECT_EQ(window->Comptabiliser(), kvb::PostingOutcome::Posted);
}

TEST_F(PayrollImportTest, LinesBeingTypedComeFirst)
{
    writePayroll(month());
    grid->Grid().lines.push_back(line(1, "70", sales, "70610000", fees, "100,00", "HONORAIRES"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez d'abord comptabiliser les écritures en cours...");
    // The callback stands for the posting step. With a line already in the grid the outcome is
    // Waiting, not a failed posting, and the payroll file is left for later.
    EXPECT_EQ(kvb::ImportPAIE(*grid, [] { return kvb::PostingOutcome::Failed; }), PayrollOutcome::Waiting);
    EXPECT_TRUE(QFileInfo::exists(ecrFile()));
}

TEST_F(PayrollImportTest, AnUnreachableFolderIsSaidAndNothingElse)
{
    kvb::WritePref(kvb::Pref::CheminTalvoPaie, platform::ToWindowsPath(path("absent")));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Filename = ");
    // A missing folder gives the outcome NoFile, after a message whose title names the cause.
    EXPECT_EQ(kvb::ImportPAIE(*grid, [] { return kvb::PostingOutcome::Failed; }), PayrollOutcome::NoFile);
    EXPECT_EQ(dialogs.Asked().last().title, "Erreur 'ImportPAIE() - chemin d'import inexistant'");
}

} // namespace

namespace {

TEST_F(PayrollImportTest, InTheDebitCreditDisplayEachAmountGoesToItsCell)
{
    writePayroll(month());
    makeGrid(true);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous les reporter ?");
    // The callback refuses the posting, which leaves the imported lines in the grid where their
    // cells can be examined.
    EXPECT_EQ(kvb::ImportPAIE(*grid, [] { return kvb::PostingOutcome::Failed; }), PayrollOutcome::NotPosted);
    ASSERT_EQ(grid->Grid().lines.size(), 2u) << lastMessage().toStdString();
    // The debit goes to colMt and the credit to colMt2, both rewritten in French form, with the
    // other cell empty. LineAmount restores the sign: a debit of 1 234,56 reads as -1234.56.
    EXPECT_EQ(grid->Line(0).colMt, "1 234,56");
    EXPECT_TRUE(grid->Line(0).colMt2.isEmpty());
    EXPECT_TRUE(grid->Line(1).colMt.isEmpty());
    EXPECT_EQ(grid->Line(1).colMt2, "1 234,56");
    EXPECT_EQ(kvb::LineAmount(grid->Line(0), true), -1234.56);
    EXPECT_TRUE(QFileInfo::exists(ecrFile()));
}

} // namespace
