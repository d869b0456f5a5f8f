/*
 * Runs the whole year-end print on the closing fixture's database and reads the resulting print
 * job back. Ledgers and balances are replaced by callbacks that draw one labelled page each, so
 * page numbers can be worked out by hand, while journals, statements and the fee survey come from
 * the real code. Each test picks documents, calls run, then compares the returned summary with the
 * job's texts and the bookmarks in its ini file. Capture mode, output requests, the PDF flag and
 * the class table are shared beyond a single test and are reset after each one.
 */
#include "closing/yearend/yearendrun.h"

#include "accounts/records/classtable.h"
#include "core/records/year/maindb.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/printoutputrequests.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/core/questionscript.h"

#include <QDir>
#include <QFile>

namespace {

using kvbtest::JobText;
using platform::ui::vbOK;

class YearEndRun : public kvbtest::ClosingTest {
protected:
    void SetUp() override
    {
        ClosingTest::SetUp();
        kvb::LoadClassesAux(db);
        kvb::WritePref(kvb::Pref::ArchiveVerifiee, QStringLiteral("1"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
        // With this answer the print dialog lets the run print to a job; the PDF test replaces it
        // with "4".
        windows.answer = QStringLiteral("0");
        // Each ledger call records its one-per-page option, so a test can check which option
        // reached which ledger.
        reports.ledger = [this](int type, bool onePerPage) {
            onePerPageSeen << onePerPage;
            return page(QStringLiteral("GRAND-LIVRE %1").arg(type));
        };
        reports.balance = [this](int type) { return page(QStringLiteral("BALANCE %1").arg(type)); };
        // The folder must exist before a test stores statements there, because QFile::copy does
        // not create directories.
        QDir().mkpath(platform::MapPath(kvb::OfficeFolders().BankReconciliation));
    }

    // Clears what a test may have left in the shared state, so archive mode or a PDF request
    // cannot change the next run. The base fixture is torn down last.
    void TearDown() override
    {
        kvb::ArchiveCapture() = {};
        kvb::OutputRequests() = {};
        kvb::YearEndPdfFlag() = false;
        kvb::SetClassesAux({});
        ClosingTest::TearDown();
    }

    // Draws one complete page holding a single text. It returns true because a report that returns
    // false stops the documents after it.
    static bool page(const QString& text)
    {
        kvb::NewPrintPage();
        kvb::PrintJobText({10, 10, 300, 20}, text, kvb::PrintJobAlign::Left);
        kvb::EndPrintPage();
        return true;
    }

    // Ticks the given document indexes and leaves the other boxes as a new YearEndChoices has
    // them.
    static kvb::YearEndChoices only(std::initializer_list<int> documents)
    {
        kvb::YearEndChoices choices;
        for (int index : documents)
            choices.documents[size_t(index)] = true;
        return choices;
    }

    // The path matters for stored statements, whose file names are built from the database's name;
    // other tests keep the main database.
    kvb::DeliverySummary run(const kvb::YearEndChoices& choices, const QString& databasePath = kvb::MainDb().Name())
    {
        return kvb::RunYearEndPrints(choices, databasePath, reports);
    }

    QList<JobText> job() const { return texts(kvb::PrintJobEngine().JobPath); }

    // The bookmarks of the job as "title@page".
    static QStringList bookmarks()
    {
        // The ini holds COUNT and then SECTION1 to SECTIONn, numbered from 1. Each entry has a tab
        // between title and page, which becomes "@" to make comparisons readable.
        const QString ini = kvb::PrintJobIniPath(kvb::PrintJobEngine().JobPath);
        const int count = platform::GetPrivateProfileString("JOB", "COUNT", "0", ini).toInt();
        QStringList found;
        for (int n = 1; n <= count; ++n)
            found << platform::GetPrivateProfileString("JOB", QStringLiteral("SECTION%1").arg(n), "", ini)
                         .replace(u'\t', u'@');
        return found;
    }

    static QStringList lines(const kvb::DeliverySummary& summary)
    {
        // Skipping empty parts drops the piece after the last carriage return, and turns an empty
        // summary into an empty list.
        return summary.Text().split(u'\r', Qt::SkipEmptyParts);
    }

    // Tests may replace a callback here before calling run, as the failure test does with the
    // balance.
    kvb::YearEndReports reports;
    QList<bool> onePerPageSeen;
};

TEST_F(YearEndRun, TheDocumentsFollowInOneJobWithTheirBookmarksAndPageCounts)
{
    // Gives journal 12 something to print.
    post(1, QDate(2026, 3, 2), "12", {{client, 100, "REMISE DUPONT"}});
    kvb::YearEndChoices choices = only({0, 1, 2, 3, 4, 9});
    // The first option is for the general ledger and the second for the class ledgers. With
    // classes 4110 and 4112 the calls therefore see false, true, true.
    choices.onePerPage = {false, true};
    const kvb::DeliverySummary summary = run(choices);

    ASSERT_EQ(windows.titles, QStringList{"Editions de clôture d'exercice au 16.03.2026"});
    const QStringList got = lines(summary);
    ASSERT_GE(got.size(), 8) << got.join(" | ").toStdString();
    // The follow-up of modifications keeps its line even with 0 pages, unlike the journals, where
    // an empty one is left out.
    EXPECT_EQ(got.mid(0, 7), (QStringList{"Grand-livre des comptes généraux : 1",
                                          "Grand-livre des comptes particuliers 4110 : 1",
                                          "Grand-livre des comptes particuliers 4112 : 1",
                                          "Balance des comptes généraux : 1", "Balance des comptes particuliers 4110 : 1",
                                          "Balance des comptes particuliers 4112 : 1",
                                          "Suivi des modifications des paramètres et des données comptables : 0"}));
    // Only the journal that gave pages is listed.
    ASSERT_EQ(got.size(), 8) << got.join(" | ").toStdString();
    EXPECT_TRUE(got[7].startsWith("Journal 12 - BANQUE CDC : ")) << got[7].toStdString();
    EXPECT_EQ(onePerPageSeen, (QList<bool>{false, true, true}));

    const QList<JobText> texts = job();
    // Pages are numbered through the whole job, so the last page must equal the sum of the counts.
    EXPECT_EQ(summary.Total(), texts.isEmpty() ? 0 : texts.back().page);
    QStringList order;
    for (const JobText& t : texts) {
        if (t.text.startsWith("GRAND-LIVRE ") || t.text.startsWith("BALANCE "))
            order << t.text;
    }
    EXPECT_EQ(order, (QStringList{"GRAND-LIVRE 1", "GRAND-LIVRE 2", "GRAND-LIVRE 3", "BALANCE 1", "BALANCE 2", "BALANCE 3"}));
    const QStringList marks = bookmarks();
    // Three ledgers of one page each put the first balance on page 4 and the last on page 6. The
    // follow-up adds no page, so the journal starts on page 7.
    for (const char* mark : {"Grand-livre des comptes généraux@1", "Grand-livre des comptes 4110@2",
                             "Grand-livre des comptes 4112@3", "Balance des comptes généraux@4",
                             "Balance des comptes 4112@6", "Journal 12 - BANQUE CDC@7"})
        EXPECT_TRUE(marks.contains(mark)) << mark << " in " << marks.join(" | ").toStdString();
}

TEST_F(YearEndRun, ADocumentThatFailsSkipsTheRest)
{
    int shown = 0;
    reports.balance = [&shown](int) {
        ++shown;
        return false;
    };
    // The general balance fails first: its line stays with 0 pages, and neither the class balances
    // nor the journals are reached.
    const kvb::DeliverySummary summary = run(only({2, 3, 9}));
    EXPECT_EQ(shown, 1) << "the class balances are not tried";
    EXPECT_EQ(lines(summary), QStringList{"Balance des comptes généraux : 0"});
}

TEST_F(YearEndRun, APdfMustHoldEveryDocument)
{
    windows.answer = QStringLiteral("4");
    kvb::YearEndChoices choices;
    // Everything offered is ticked except the journals, index 9, which is enough to make the PDF
    // incomplete.
    for (int index = 0; index < kvb::YearEndDocumentCount; ++index)
        choices.documents[size_t(index)] = kvb::YearEndDocumentOffered(index) && index != 9;
    // The fee survey's options are asked before the print dialog.
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3", "Trimestre n°4"});
    questions.Answer(6, 1, {{"Combo1(1)", "Trimestre n°1"}});
    dialogs.AnswerMsgBox(vbOK, "Les éditions de fin d'exercice ne peuvent être enregistrées en PDF qu'à condition que "
                               "TOUTES les options soient sélectionnées. Il n'est pas permis d'enregistrer un fichier "
                               "PDF n'en contenant qu'une partie.");
    const kvb::DeliverySummary summary = run(choices);
    // The refusal must leave nothing behind: no summary, no saved file, and no PDF request or flag
    // that a later print could pick up.
    EXPECT_TRUE(summary.Text().isEmpty());
    EXPECT_EQ(windows.saved, 0);
    EXPECT_FALSE(kvb::OutputRequests().PdfRequested);
    EXPECT_FALSE(kvb::YearEndPdfFlag());
}

TEST_F(YearEndRun, TheStoredStatementsOfTheYearAreAppendedInRowOrderAndTheirFilesRemoved)
{
    const QString folder = platform::MapPath(kvb::OfficeFolders().BankReconciliation);
    // An archived exercise: its statements carry the name without the closing date.
    const QString archived = QStringLiteral("C:\\KVB\\ANT\\ETUDE31-12-2025.MDB");
    const QString base = QStringLiteral("ETUDE");
    // A statement job of its own, kept under the name given.
    const auto keep = [&](const QString& name, const QStringList& pages) {
        kvb::OpenPrintJob(QStringLiteral("Rapprochement"));
        for (const QString& text : pages)
            page(text);
        kvb::ClosePrintJob();
        // ASSERT_TRUE returns from the lambda only, so a failed copy is reported but the test goes
        // on.
        ASSERT_TRUE(QFile::copy(platform::MapPath(kvb::PrintJobEngine().JobPath), folder + name));
    };
    keep(base + "000000001.RBQ", {"RELEVE 13 A1", "RELEVE 13 A2"});
    // This statement carries the main database's name instead of the archive's, and must be found
    // all the same.
    keep("KVB000000002.RBQ", {"RELEVE 12 B"});
    keep(base + "000000003.RBQ", {"RELEVE DE L'AN DERNIER"});
    // NUM links a row to its file, as nine digits after the base name. Rows 1 and 2 print as
    // journal 12 then 13, so neither NUM nor date sets the order. Row 3 falls outside the
    // exercise, and row 4 has no file and is passed over.
    const struct {
        int num;
        const char* jl;
        QDate date;
        int noecr;
    } rows[] = {{1, "13", {2026, 2, 10}, 8}, {2, "12", {2026, 3, 1}, 9}, {3, "12", {2025, 12, 20}, 2},
                {4, "12", {2026, 3, 5}, 11}};
    for (const auto& row : rows)
        db.Execute("INSERT INTO RBQIMP (NUM, JL, [DATE], NOECR) VALUES (?, ?, ?, ?)",
                   {row.num, QString::fromLatin1(row.jl), row.date, row.noecr});

    const kvb::DeliverySummary summary = run(only({0, 10}), archived);

    // Three statement pages: one for journal 12 and two for journal 13.
    EXPECT_EQ(lines(summary), (QStringList{"Grand-livre des comptes généraux : 1", "Etats de rapprochement bancaire : 3"}));
    QStringList order;
    for (const JobText& t : job())
        order << QStringLiteral("%1:%2").arg(t.page).arg(t.text);
    EXPECT_EQ(order, (QStringList{"1:GRAND-LIVRE 1", "2:RELEVE 12 B", "3:RELEVE 13 A1", "4:RELEVE 13 A2"}));
    EXPECT_TRUE(bookmarks().contains("Rapprochement bancaire@2")) << bookmarks().join(" | ").toStdString();
    // The folder ends empty: the file of the December 2025 row goes too, although its page was not
    // printed.
    EXPECT_TRUE(QDir(folder).entryList({"*.RBQ"}, QDir::Files).isEmpty());
}

TEST_F(YearEndRun, TheArchivePrintModeEndsWithFiveDeliverySheetsOutsideItsStamp)
{
    kvb::ArchiveCapture().ArchiveCaptureMode = true;
    kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("1234"));
    kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE DUPONT"));
    run(only({0}));
    const QList<JobText> texts = job();
    ASSERT_FALSE(texts.isEmpty());
    // One ledger page plus five delivery sheets. This stops the test before the loop below if a
    // sheet is missing.
    ASSERT_EQ(texts.back().page, 6);
    EXPECT_EQ(count(onPage(texts, 1), "GRAND-LIVRE 1"), 1);
    for (int sheet = 2; sheet <= 6; ++sheet) {
        const QList<JobText> page = onPage(texts, sheet);
        // The stored code "1234" is printed padded to five digits.
        EXPECT_EQ(count(page, "01234"), 1) << sheet;
        EXPECT_EQ(count(page, "ETUDE DE MAITRE DUPONT"), 1) << sheet;
        bool total = false, stamped = false;
        for (const JobText& t : page) {
            // The summary is printed as one text with its carriage returns, so the document's line
            // and the total are looked for together.
            total = total || t.text.contains("Grand-livre des comptes généraux : 1\r\rTOTAL : 1");
            stamped = stamped || t.text.startsWith("Imprimé le");
        }
        EXPECT_TRUE(total) << sheet;
        EXPECT_FALSE(stamped) << sheet;
    }
    EXPECT_TRUE(kvb::ArchiveCapture().ArchiveCaptureMode) << "the mode comes back after the sheets";
}

TEST_F(YearEndRun, TheFeeSurveyBoxPrintsTheSurveyOfTheAccountingQuarter)
{
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3", "Trimestre n°4"});
    questions.Answer(6, 1, {{"Combo1(1)", "Trimestre n°1"}, {"Text1(13)", "4"}, {"Text1(14)", "1"}}, {{"Option1(1)", true}});
    const kvb::DeliverySummary summary = run(only({8}));
    // List indexes start at 0, so the first quarter is index 0.
    EXPECT_EQ(questions.LastShown().listIndexes.value("Combo1(1)"), 0) << "March proposes the first quarter";
    EXPECT_TRUE(lines(summary).isEmpty()) << "the box adds no line to the delivery summary";
    EXPECT_TRUE(bookmarks().contains("Statistique des émoluments (CSN)@1")) << bookmarks().join(" | ").toStdString();
    QStringList shown;
    for (const JobText& t : job())
        shown << t.text;
    EXPECT_TRUE(shown.contains("Période du : 01.01.2026 au 31.03.2026"));

    // Its options come before the print dialog: refused, no dialog and nothing printed.
    windows.titles.clear();
    questions.Answer(6, 0);
    run(only({8}));
    EXPECT_TRUE(windows.titles.isEmpty());
}

} // namespace
