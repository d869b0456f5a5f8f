// Where a statement reads its lines: the held transfers an account or a journal takes whatever
// their AVANCE, a closed year's database in place of the open one, and a dry run whose job file
// cannot be written.
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "reports/statement/statementselection.h"
#include "schema/catalogue/newdatabase.h"
#include "tests/reports/statement/statementfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cptstatementsourcestest {

using kvbtest::StatementTest;

// A line numbered above a threshold is taken whatever its AVANCE: 800000 for an account (the held
// EDI transfers), 80000 for a journal. Below it, only posted lines are.
struct HeldCase {
    // True prints the journal's own statement, false the client's. The held line is the same in
    // both cases: posted on the client and belonging to journal 01.
    bool journal;
    qint32 noecr;
    int avance;
    // Whether the held line must appear among the printed texts.
    bool shown;
};

class HeldLineTest : public StatementTest, public ::testing::WithParamInterface<HeldCase> {};

// PROVISION is posted with AVANCE 0 and must appear in each case, so a missing held line can't be
// mistaken for an empty statement.
TEST_P(HeldLineTest, HeldLines)
{
    const HeldCase& c = GetParam();
    post(2, "10/01/2021", client, 100, "PROVISION");
    post(c.noecr, "12/01/2021", client, -60, "LIGNE RETENUE", "V1", c.avance);
    // print() settles the accounts first, and settle() leaves out lines with a non-zero AVANCE, so
    // a held line can be listed without counting in CPT's DEBIT and CREDIT.
    const QStringList texts = print(c.journal ? journal : client);
    EXPECT_TRUE(texts.contains("PROVISION")) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.contains("LIGNE RETENUE"), c.shown) << texts.join("\n").toStdString();
}

// 90000 with AVANCE 2 is hidden for the account but shown for the journal, which proves that the
// two thresholds are separate. 80000 itself stays hidden: the number must be strictly above. Entry
// 10 with AVANCE 0 shows that a low number alone hides nothing.
INSTANTIATE_TEST_SUITE_P(Thresholds, HeldLineTest,
                         ::testing::Values(HeldCase{false, 800001, 2, true}, HeldCase{false, 90000, 2, false},
                                           HeldCase{false, 10, 1, false}, HeldCase{false, 10, 0, true},
                                           HeldCase{true, 90000, 2, true}, HeldCase{true, 80000, 2, false},
                                           HeldCase{true, 10, 1, false}));

// A closed year: its account, lines and header values come from its own database, none from the
// open year.
class EarlierYearTest : public StatementTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the client whose key the inserts below reuse.
        StatementTest::SetUp();
        earlier = NewSchemaDb(QStringLiteral("data/ANT/KVB31-12-2020.mdb"));
        // The account takes the open year's NUM, so one key finds it in both databases and only
        // the label tells them apart. DEBIT 30 and CREDIT 110 are written by hand to match the two
        // lines below, because settle() only updates the open year.
        earlier.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (?, '4110', '000123', "
                        "'DURAND ANCIEN', 0, 30, 110)",
                        {client});
        earlier.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, LIBELLE, PIECE, NUMJRL, AVANCE, DEV) "
                        "VALUES (5, #03/15/2020#, ?, 110, 'VERSEMENT 2020', 'P0', 1, 0, 0)",
                        {client});
        earlier.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, LIBELLE, PIECE, NUMJRL, AVANCE, DEV) "
                        "VALUES (6, #04/15/2020#, ?, -30, 'FRAIS 2020', 'P0', 1, 0, 0)",
                        {client});
        kvb::WriteDbPref(earlier, 1, QStringLiteral("ETUDE DE MAITRE ANCIEN"));
        kvb::WriteDbPref(earlier, 2, QStringLiteral("31/12/2020"));
        // Differs from the 42 that the fixture's last-entry function returns, so 000077 in the
        // header can only come from this database.
        kvb::WriteDbPref(earlier, 4, QStringLiteral("77"));
        kvb::SetEarlierYearDb(earlier);
    }

    void TearDown() override
    {
        // The earlier year is shared state that outlives the fixture; left set, it would still be
        // there for the next test.
        kvb::SetEarlierYearDb({});
        StatementTest::TearDown();
    }

    platform::db::Database earlier;
};

TEST_F(EarlierYearTest, TheClosedYearsLinesAndHeaderAreRead)
{
    post(2, "10/01/2021", client, 500, "VERSEMENT 2021");
    settle();
    // Opening and closing creates an empty job for the statement to be appended to with job mode
    // 0, so no print dialog is asked.
    kvb::OpenPrintJob(QStringLiteral("Essai"));
    kvb::ClosePrintJob();
    // The fourth argument selects the closed year. print() passes false there, hence the direct
    // call.
    kvb::PrintCptStatement(client, 0, {}, true, {}, {}, false, false, 0, false);
    kvb::ClosePrintJob();
    const QStringList texts = this->texts();
    // Joined for searching parts of a text; contains() on the list needs a whole text to match.
    const QString all = texts.join("\n");
    EXPECT_TRUE(texts.contains("Edition de compte au 31.12.2020")) << all.toStdString();
    EXPECT_TRUE(all.contains("ETUDE DE MAITRE ANCIEN"));
    EXPECT_FALSE(all.contains("ETUDE DE MAITRE DUPONT"));
    EXPECT_TRUE(all.contains("000077")) << "the closed year's last closed entry";
    EXPECT_TRUE(texts.contains("DURAND ANCIEN"));
    EXPECT_FALSE(texts.contains("VERSEMENT 2021"));
    const int fees = indexOf(texts, "FRAIS 2020");
    // Also stops the test when the fees are absent, as indexOf then gives -1.
    ASSERT_GT(fees, indexOf(texts, "VERSEMENT 2020"));
    // The debit, then the running balance: 110 - 30 = 80.
    EXPECT_EQ(texts.mid(fees + 1, 2), (QStringList{"30,00", "80,00"}));
    EXPECT_TRUE(texts.contains("TOTAUX EN FRF AU 31.12.2020\u00A0\u00A0\u00A0"));
}

TEST_F(EarlierYearTest, ItsEarlierMovementsAreItsOwn)
{
    post(2, "10/01/2021", client, 500, "VERSEMENT 2021");
    settle();
    kvb::OpenPrintJob(QStringLiteral("Essai"));
    kvb::ClosePrintJob();
    // The start date falls between the two lines, so only the 15 March one becomes an earlier
    // movement.
    kvb::PrintCptStatement(client, 0, {}, true, "01/04/2020", {}, false, false, 0, false);
    kvb::ClosePrintJob();
    const QStringList texts = this->texts();
    const int earlierMovements = indexOf(texts, "MOUVEMENTS ANTERIEURS\u00A0\u00A0\u00A0");
    ASSERT_GE(earlierMovements, 0) << texts.join("\n").toStdString();
    // The amount and the balance are both the 110 credit; the open year's 500 enters neither.
    EXPECT_EQ(texts.mid(earlierMovements + 1, 2), (QStringList{"110,00", "110,00"}));
}

// A folder where the dummy job's file should be: the dry run cannot write it. The user is told,
// nothing is printed and the job path is the caller's again; a caller's job goes on as it was.
TEST_F(StatementTest, ADryRunThatCannotWriteItsJobPrintsNothingAndSaysSo)
{
    post(2, "10/01/2021", client, 100, "PROVISION");
    settle();
    const QString dummy = platform::MapPath(kvb::PrintJobEngine().DummyJobFile);
    ASSERT_TRUE(QDir().mkpath(dummy));
    const QString before = kvb::PrintJobEngine().JobPath;
    // With -1 the statement makes its own job; with 0 it is added to the caller's.
    for (const qint16 jobMode : {qint16(-1), qint16(0)}) {
        // Cleared so that a job file found after the -1 turn could only have been made by that
        // call.
        QFile::remove(platform::MapPath(before));
        if (jobMode == 0) {
            // Left open with one finished page, to check that the failed dry run gives it back
            // open and unchanged.
            kvb::OpenPrintJob(QStringLiteral("Lettre"));
            kvb::NewPrintPage();
            kvb::EndPrintPage();
        }
        kvbtest::CancellingPrintWindows windows;
        kvb::OutputWindows& installed = kvb::InstalledOutputWindows();
        kvb::InstallOutputWindows(&windows);
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK,
                                 QStringLiteral("le fichier d'impression provisoire n'a pas pu être écrit"));
            kvb::PrintCptStatement(client, jobMode, {}, false, {}, {}, false, true, 0, false);
            ASSERT_EQ(dialogs.Asked().size(), 1) << jobMode;
            EXPECT_TRUE(dialogs.Asked().front().prompt.contains(QStringLiteral("Rien n'a été imprimé.")));
        }
        // Put back before the turn ends, since the installed pointer refers to a local object.
        kvb::InstallOutputWindows(&installed);
        EXPECT_TRUE(windows.asked.isEmpty()) << "no print dialog";
        EXPECT_EQ(kvb::PrintJobEngine().JobPath, before) << jobMode;
        if (jobMode == -1) {
            EXPECT_EQ(kvb::PrintJobEngine().JobHandle, 0);
            EXPECT_FALSE(QFileInfo::exists(platform::MapPath(before))) << "no job made";
            continue;
        }
        EXPECT_NE(kvb::PrintJobEngine().JobHandle, 0) << "the caller's job is open again";
        // Closed before played() reads the file back.
        kvb::ClosePrintJob();
        const QStringList calls = played();
        EXPECT_EQ(calls.count("page 1"), 1);
        EXPECT_EQ(calls.count("page 2"), 0) << "nothing added to the caller's job";
        EXPECT_FALSE(texts().contains("PROVISION"));
    }
    // A folder left here would block the dummy job's file for later dry runs.
    QDir(dummy).removeRecursively();
}

} // namespace cptstatementsourcestest
