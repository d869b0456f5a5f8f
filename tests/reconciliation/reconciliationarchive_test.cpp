// The archived reconciliations: the floor date of the list, its filters, the base name shared by
// a closed year's copy, the reprint of an archived job or its absence, and the list's pages.
#include "core/files/operations/dirpath.h"
#include "core/files/folders/folderarchives.h"
#include "core/records/prefs/prefs.h"
#include "print/job/format/printjobwriters.h"
#include "reconciliation/archive/reconciliationarchive.h"
#include "tests/reconciliation/reconciliationfixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>

namespace {

// Rows are written straight into RBQIMP, then read back through ArchivedReconciliations(), whose
// filters, labels and order are compared with what was inserted. The rows it answers are in turn
// the input of the reprint and of the printed list, and both are checked through the titles asked
// of the print dialog and the texts of the current job. The set-up fixes the preference behind the
// floor date, so a row dated before 2026 stays out of the list.
class ReconciliationArchiveTest : public kvbtest::ReconciliationTest {
protected:
    // The base set-up has already added journal 05. Journal 06 is added before 00 on purpose of
    // order: the items expected later come sorted by code, not by insertion.
    void SetUp() override
    {
        ReconciliationTest::SetUp();
        addJournal(QStringLiteral("06"), QStringLiteral("512100"), QStringLiteral("BANQUE POSTALE"));
        addJournal(QStringLiteral("00"), QStringLiteral("589000"), QStringLiteral("OPERATIONS DIVERSES"));
        kvb::WritePref(kvb::Pref(58), QStringLiteral("01/01/2026"));
    }

    // Only the number, journal and two dates vary. The fixed SLD of 1500.5 is the amount the
    // paging test looks for as "1 500,50".
    void archived(int num, const char* jl, const QDate& date, const QDate& statement)
    {
        db.Execute("INSERT INTO RBQIMP (NUM, JL, NOECR, [DATE], DTRELEVE, SLD, SLDBQ) VALUES (?, ?, 12, ?, ?, 1500.5, 1400)",
                   {num, QString::fromLatin1(jl), date, statement});
    }

    // Keeps the order of the rows, so a comparison with an expected list checks the sorting as
    // well as the filter.
    static QList<qint64> nums(const QList<kvb::ArchivedReconciliation>& rows)
    {
        QList<qint64> found;
        for (const kvb::ArchivedReconciliation& row : rows)
            found << row.num;
        return found;
    }
};

TEST_F(ReconciliationArchiveTest, TheListStartsAtTheReopeningDateWhenItFallsInTheYear)
{
    // A date inside 2026 is taken as it stands. One from the year before, 15/12/2025, and an empty
    // preference both fall back to the first day of the year.
    const struct {
        const char* reopening;
        QDate floor;
    } cases[] = {{"15/03/2026", QDate(2026, 3, 15)}, {"15/12/2025", QDate(2026, 1, 1)}, {"", QDate(2026, 1, 1)}};
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref(58), QString::fromLatin1(c.reopening));
        EXPECT_EQ(kvb::ArchiveFloorDate(), c.floor) << c.reopening;
    }
}

TEST_F(ReconciliationArchiveTest, JournalAndStatementDatesFilterTheList)
{
    // Dated 31/12/2025, one day before the floor of 01/01/2026, so this row is missing from every
    // expected list below.
    archived(1, "05", QDate(2025, 12, 31), QDate(2025, 12, 20));
    archived(2, "05", QDate(2026, 1, 31), QDate(2026, 1, 28));
    archived(3, "06", QDate(2026, 2, 28), QDate(2026, 2, 27));
    archived(4, "05", QDate(2026, 3, 31), QDate(2026, 3, 30));
    // Journal 0 means all journals, and text that is not a date sets no bound. The bounds apply to
    // the statement date and include it: with "27/02/2026" as the end, row 3 is kept by its
    // statement of 27/02 although its own date is 28/02.
    const struct {
        qint32 journal;
        const char* from;
        const char* to;
        QList<qint64> nums;
    } cases[] = {{0, "", "", {2, 3, 4}},         {5, "", "", {2, 4}},          {0, "01/02/2026", "", {3, 4}},
                 {0, "", "27/02/2026", {2, 3}},  {6, "01/03/2026", "", {}},    {0, "pas une date", "", {2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.journal) + c.from + c.to);
        EXPECT_EQ(nums(kvb::ArchivedReconciliations(c.journal, QString::fromLatin1(c.from), QString::fromLatin1(c.to))), c.nums);
    }
    // The label is not part of the RBQIMP row inserted above; it is the one given to journal 06 in
    // the set-up.
    const QList<kvb::ArchivedReconciliation> rows = kvb::ArchivedReconciliations(6, QString(), QString());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().label, QStringLiteral("BANQUE POSTALE"));
    EXPECT_EQ(kvb::ArchiveJournalItems(), (QStringList{"TOUS", "00 - OPERATIONS DIVERSES", "05 - BANQUE CDC", "06 - BANQUE POSTALE"}));
    EXPECT_EQ(kvb::ArchiveJournalNumber(QStringLiteral("06 - BANQUE POSTALE")), 6);
    // "TOUS" gives 0, the same value that leaves the journal unfiltered in the cases above.
    EXPECT_EQ(kvb::ArchiveJournalNumber(QStringLiteral("TOUS")), 0);
    // The end "x" is not a date, so the subtitle stops after the start date.
    EXPECT_EQ(kvb::ArchiveListSubtitle(QStringLiteral("TOUS"), QStringLiteral("01/02/2026"), QStringLiteral("x")),
              QStringLiteral("TOUS LES JOURNAUX DU 01/02/2026"));
}

TEST_F(ReconciliationArchiveTest, AClosedYearsCopySharesTheYearsArchivedPrints)
{
    // The folder goes with either kind of slash, then the extension, then a closing date such as
    // 31-12-2025. The digits of KVB2026 are not such a date and stay in the name.
    const struct {
        const char* database;
        const char* base;
    } cases[] = {{"C:\\COMPTA\\KVB.MDB", "KVB"}, {"/data/KVB31-12-2025.MDB", "KVB"}, {"KVB2026.MDB", "KVB2026"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ArchivedReconciliationBaseName(QString::fromLatin1(c.database)), QString::fromLatin1(c.base)) << c.database;
}

TEST_F(ReconciliationArchiveTest, AReprintBringsTheArchivedJobBackOrSaysItIsGone)
{
    archived(7, "05", QDate(2026, 3, 31), QDate(2026, 3, 30));
    kvb::OpenPrintJob(QStringLiteral("Etat archivé"));
    kvb::NewPrintPage();
    kvb::PrintJobText({10, 10, 200, 24}, QStringLiteral("ETAT DU 30/03"), 0);
    kvb::EndPrintPage();
    kvb::ClosePrintJob();
    // The folder has to be there before the zip is written into it.
    kvb::MakeDirPath(kvb::OfficeFolders().BankReconciliation);
    kvb::ZipToFolderArchive(kvb::PrintJobEngine().JobPath, kvb::ArchivedReconciliationPath(7), true);
    // With the job file gone, the text found after the reprint can only have come out of the
    // archive.
    QFile::remove(kvb::PrintJobEngine().JobPath);

    const QList<kvb::ArchivedReconciliation> rows = kvb::ArchivedReconciliations(0, QString(), QString());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(kvb::ReprintArchivedReconciliation(rows.first(), QStringLiteral("Rapprochements bancaires")));
    // The title takes the row's own date, 31/03, and not its statement date of 30/03.
    EXPECT_EQ(output.titles.last(), QStringLiteral("Rapprochements bancaires du journal 05 au 31/03/2026"));
    EXPECT_FALSE(matchingText(QStringLiteral("[ETAT DU 30/03]")).isEmpty());

    // The archive holds the job under 7, so a row renumbered 8 points to nothing. The reprint then
    // answers false after the messages scripted below.
    db.Execute("UPDATE RBQIMP SET NUM=8");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "n'existe pas.");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette édition n'existe plus dans l'archive !");
        EXPECT_FALSE(kvb::ReprintArchivedReconciliation(kvb::ArchivedReconciliations(0, QString(), QString()).first(),
                                                        QStringLiteral("Rapprochements bancaires")));
    }
}

TEST_F(ReconciliationArchiveTest, SixtyRowsPrintOnTwoPages)
{
    for (int num = 1; num <= 60; ++num)
        archived(num, "05", QDate(2026, 3, 31), QDate(2026, 3, 30));
    const QList<kvb::ArchivedReconciliation> rows = kvb::ArchivedReconciliations(0, QString(), QString());
    ASSERT_EQ(rows.size(), 60);
    ASSERT_TRUE(kvb::PrintArchivedReconciliations(rows, QStringLiteral("Rapprochements bancaires"), QStringLiteral("TOUS LES JOURNAUX")));
    EXPECT_EQ(output.titles.last(), QStringLiteral("RAPPROCHEMENTS BANCAIRES"));
    // The column heading is printed once a page, so two of them mean two pages, while the 60
    // labels and amounts show that no row is lost or repeated at the break.
    EXPECT_EQ(matchingText(QStringLiteral("[EN BANQUE]")).size(), 2);
    EXPECT_EQ(matchingText(QStringLiteral("[05 - BANQUE CDC]")).size(), 60);
    EXPECT_EQ(matchingText(QStringLiteral("[1 500,50]")).size(), 60);
    // An empty list is refused with false.
    EXPECT_FALSE(kvb::PrintArchivedReconciliations({}, QStringLiteral("Rapprochements bancaires"), QString()));
}

} // namespace
