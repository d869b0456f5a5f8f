/*
 * Runs the file diagnostic on a small, consistent ledger after spoiling one or more things in it.
 * DiagnosticFichiers(false) checks and may offer a correction, and DiagnosticFichiers(true)
 * corrects straight away. What the run does is seen in three places: the message boxes answered by
 * the dialog script, the findings caught by the installed report, and the database itself. Two
 * levels of correction are told apart: repairs to single lines and totals, and a full rebuild of
 * the balances.
 */
#include "schema/diagnostic/filediagnostic.h"

#include "core/files/progress/progresswindow.h"

#include "platform/uiservices/msgbox.h"
#include "tests/schema/diagnostic/diagnosticledgerfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>

namespace {

using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

// Keeps what the run gave the report.
class CapturedReport : public kvb::DiagnosticReport {
public:
    void Print(const kvb::DiagnosticFindings& findings, bool output) override
    {
        // The findings are stored by value, so they can still be read after the run that made them
        // has ended.
        printed.push_back({findings, output});
    }
    std::vector<std::pair<kvb::DiagnosticFindings, bool>> printed;
};

class FileDiagnosticTest : public kvbtest::DiagnosticLedgerTest {
protected:
    void SetUp() override
    {
        DiagnosticLedgerTest::SetUp();
        // The run gets only a pointer to the fixture's member, so TearDown takes it away while the
        // member still exists.
        kvb::InstallDiagnosticReport(&report);
    }
    void TearDown() override
    {
        kvb::InstallDiagnosticReport(nullptr);
        DiagnosticLedgerTest::TearDown();
    }

    QStringList Histo()
    {
        QStringList labels;
        // Only history lines of type 19 are read, oldest first, so a test can rely on the order of
        // the steps.
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT LIB FROM USERHISTO WHERE TYPE=19 ORDER BY NUM", platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            labels << platform::CStr(rs.Value(u"LIB"));
        return labels;
    }

    CapturedReport report;
};

TEST_F(FileDiagnosticTest, NoFaultIsSaidInBothModesAndNothingChanges)
{
    kvbtest::DialogScript dialogs;
    // The scripted text need not be the whole message: other tests give only a part of it.
    dialogs.AnswerMsgBox(vbOK, "Le diagnostic n'a pas trouvé d'erreur.\nN'oubliez pas de faire régulièrement vos sauvegardes.");
    dialogs.AnswerMsgBox(vbOK, "Il n'y avait pas d'erreur à corriger dans le diagnostic.");
    const int centralisation = Count("ECR", "NOECR=0");

    kvb::DiagnosticFichiers(false);
    kvb::DiagnosticFichiers(true);

    // Two runs leave a single report, and it is one that was sent to output.
    ASSERT_EQ(report.printed.size(), 1u);
    EXPECT_TRUE(report.printed[0].second);
    EXPECT_EQ(Count("ECR", "NOECR=0"), centralisation);
    EXPECT_EQ(dialogs.Asked()[1].title, "Correction du diagnostic :");
}

TEST_F(FileDiagnosticTest, CorrectionRoundsDeletesAndRewritesTotalsWithoutRebuild)
{
    // No account has the number 9999, so this line belongs to nothing and the correction deletes
    // it.
    AddLine(5, QDate(2024, 3, 21), 1, 9999, 12.0);
    // The amount has more than two decimals; rounding brings 100.004 back to 100.00.
    db.Execute("UPDATE ECR SET MT=100.004 WHERE NUM=?", {e1Client});
    // The lines of this account add up to 40 in debit and nothing in credit, which the correction
    // has to restore.
    SetTotals(client2, 41, 3);
    // A stale centralisation line would be replaced by a rebuild: it must stay.
    db.Execute("UPDATE ECR SET LIBELLE='TEMOIN' WHERE NOECR=0 AND NUMCPT=? AND MT>0 AND [DATE]=?",
               {collective, QDate(2024, 2, 1)});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Des corrections ont été apportées. Effectuez un diagnostic de contrôle.");

    kvb::DiagnosticFichiers(true);

    EXPECT_DOUBLE_EQ(EcrField(e1Client, "MT"), 100.0);
    EXPECT_EQ(Count("ECR", "NUMCPT=9999"), 0);
    EXPECT_DOUBLE_EQ(CptField(client2, "DEBIT"), 40.0);
    EXPECT_DOUBLE_EQ(CptField(client2, "CREDIT"), 0.0);
    // The marked line is still there, so these faults were repaired without replacing the
    // centralisation.
    EXPECT_EQ(Count("ECR", "LIBELLE='TEMOIN'"), 1);
}

TEST_F(FileDiagnosticTest, TotalFaultRebuildsTheBalancesKeepingZeroLinesOfJournal95)
{
    SetTotals(bank, 1, 2);
    // Two lines of zero that differ in journal and account: the one in journal 95 must survive the
    // rebuild, the one in journal 1 must not.
    AddLine(6, QDate(2024, 3, 2), 95, collective, 0.0);
    AddLine(6, QDate(2024, 3, 2), 1, bank, 0.0);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Des corrections ont été apportées.");

    kvb::DiagnosticFichiers(true);

    // The bank account takes the totals of its journal. The posted lines of journal 1 come to 100
    // + 40 + 25.5 = 165.5 on each side; the advance of 999 is not counted.
    EXPECT_DOUBLE_EQ(CptField(bank, "DEBIT"), 165.5);
    EXPECT_DOUBLE_EQ(CptField(bank, "CREDIT"), 165.5);
    EXPECT_EQ(Count("ECR", "NOECR=6 AND NUMCPT=?", {collective}), 1);
    EXPECT_EQ(Count("ECR", "NOECR=6 AND NUMCPT=?", {bank}), 0);
    // A new check after the rebuild finds nothing, so the correction leaves no fault of its own.
    EXPECT_FALSE(kvb::CheckFiles(false, {}).anyFault());
}

// A database in the middle of its upgrade has its balances rebuilt once the chain is over.
TEST_F(FileDiagnosticTest, TotalFaultDuringTheUpgradeLeavesTheRebuildForTheOpening)
{
    SetTotals(bank, 1, 2);
    AddLine(6, QDate(2024, 3, 2), 1, bank, 0.0);
    // A version below the current one is how the run can tell that the upgrade is not over.
    kvb::WritePref(kvb::Pref::NumeroVersionDb, QStringLiteral("50"));
    // The flag is cleared first, so that finding it set afterwards can only be due to this run.
    kvb::SetRebuildSoldesPending(false);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Des corrections ont été apportées.");

    kvb::DiagnosticFichiers(true);

    EXPECT_TRUE(kvb::RebuildSoldesPending());
    // The rebuild would have taken the zero line off the journal's account.
    EXPECT_EQ(Count("ECR", "NOECR=6 AND NUMCPT=?", {bank}), 1);
    // The flag outlives the test, so it is cleared again for those that follow.
    kvb::SetRebuildSoldesPending(false);
}

TEST_F(FileDiagnosticTest, EntryLineFaultOffersNoCorrection)
{
    // A fault in an entry line is only reported. The script holds one answer, for a plain message,
    // and the amount must stay at 100.004.
    db.Execute("UPDATE ECR SET MT=100.004 WHERE NUM=?", {e1Client});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Des erreurs ont été détectées par le diagnostic.\nFaxez l'impression à WEX Talvo qui vous "
                               "contactera pour les corriger.\nEn attendant, ne faites PAS DE SAUVEGARDE et NE SAISISSEZ PLUS.");

    kvb::DiagnosticFichiers(false);

    EXPECT_DOUBLE_EQ(EcrField(e1Client, "MT"), 100.004);
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbInformation);
}

TEST_F(FileDiagnosticTest, TotalFaultRefusedLeavesTheDatabase)
{
    SetTotals(bank, 1, 2);
    kvbtest::DialogScript dialogs;
    // A wrong total does lead to an offer of correction. Refusing it brings the other message, and
    // neither the totals nor the history change.
    dialogs.AnswerMsgBox(vbNo, "Voulez-vous que TALVO COMPTA essaie de les corriger automatiquement ?");
    dialogs.AnswerMsgBox(vbOK, "Faxez l'impression");

    kvb::DiagnosticFichiers(false);

    EXPECT_DOUBLE_EQ(CptField(bank, "DEBIT"), 1.0);
    EXPECT_TRUE(Histo().isEmpty());
}

TEST_F(FileDiagnosticTest, AutoCorrectionCopiesFirstAndJournalsBothSteps)
{
    SetTotals(bank, 1, 2);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbYes, "Des erreurs ont été détectées par le diagnostic.\n\nVoulez-vous que");
    dialogs.AnswerMsgBox(vbOK, "Des corrections ont été apportées.");

    kvb::DiagnosticFichiers(false);

    EXPECT_DOUBLE_EQ(CptField(bank, "DEBIT"), 165.5);
    // The copy is made before the correction, and exactly one file is expected.
    EXPECT_EQ(QDir(path("data-SAV")).entryList(QDir::Files).size(), 1);
    const QStringList histo = Histo();
    // Both steps are recorded, the copy first and the correction second.
    ASSERT_EQ(histo.size(), 2);
    EXPECT_TRUE(histo[0].startsWith("Copie automatique avant auto-correction du diagnostic : KVB.MDB - ")) << histo[0].toStdString();
    EXPECT_TRUE(histo[1].startsWith("Auto-correction du diagnostic : KVB.MDB - "));
}

// A progress window whose "Annuler" is pressed at once.
class StoppingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override {}
    // The stop is requested from the first time it is asked, so the run ends before it completes.
    bool StopRequested() const override { return true; }
};

TEST_F(FileDiagnosticTest, StoppedRunClosesTheReportWithoutSendingIt)
{
    StoppingProgress progress;
    kvb::InstallProgressWindow(&progress);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Le diagnostic a été interrompu pas l'utilisateur.\nVous ne devriez pas l'interrompre");

    kvb::DiagnosticFichiers(false);
    // The window is a local object, so the pointer to it is removed before the test ends.
    kvb::InstallProgressWindow(nullptr);

    ASSERT_EQ(report.printed.size(), 1u);
    // The report is still closed after a stop, with its output flag false and the findings marked
    // as stopped.
    EXPECT_FALSE(report.printed[0].second);
    EXPECT_TRUE(report.printed[0].first.stopped);
}

TEST_F(FileDiagnosticTest, FailureIsToldInFrenchAndTheCorrectionLeavesNothing)
{
    db.Execute("UPDATE ECR SET MT=100.004 WHERE NUM=?", {e1Client});
    // Without this table the correction fails on its way, after faults have been planted both in
    // an entry line and in the totals.
    db.Execute("DROP TABLE SLDCENTRA");
    SetTotals(bank, 1, 2);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "La correction du diagnostic a échoué, aucune modification n'a été faite.");

    kvb::DiagnosticFichiers(true);

    // The faulty values are still there: a correction that fails must leave no partial repair
    // behind, not even the simple rounding.
    EXPECT_DOUBLE_EQ(EcrField(e1Client, "MT"), 100.004);
    EXPECT_DOUBLE_EQ(CptField(bank, "DEBIT"), 1.0);
}

} // namespace
