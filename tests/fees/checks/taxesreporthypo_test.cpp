// The list of fee notes carried into the mortgage-registry account 44220000.
#include "fees/checks/taxesreporthypo.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Output windows that show and write nothing. Each request for the print dialog leaves its title
// in the list and gets the same fixed reply, so the number of titles tells how many times the list
// was sent to print.
class CancellingOutputWindows : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return {QStringLiteral("2")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override {}
    void SendMail(bool, int, int) override {}
    QStringList titles;
};

class TaxesReportHypoTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A fixed last entry number, so that the report header does not depend on entries in the
        // database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
        addAccount(QString(), QStringLiteral("44220000"), QStringLiteral("HYPOTHEQUES"));
        addAccount(QString(), QStringLiteral("44220012"), QStringLiteral("HYPOTHEQUES PARIS 12"));
        const qint32 client = addAccount(QStringLiteral("4111"), QStringLiteral("DUPONT"), QStringLiteral("Dupont Jean"));
        // Three notes for three situations: registry 12 has its own account 44220012, registry
        // 0000 is the end of 44220000 itself, and the last note has no number, a registry without
        // account and a client number that matches no account.
        addNote(1, QStringLiteral("0001"), QStringLiteral("12"), client);
        addNote(2, QStringLiteral("0002"), QStringLiteral("0000"), client);
        addNote(3, QString(), QStringLiteral("99"), 999);
    }

    // Undoes SetUp in reverse order, so the database goes last.
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // Gives the note four lines: two invoiced and one still open on 44220000, and one on 44220012.
    // F2 is inserted before F1, so a list in invoice order cannot simply follow the order of
    // insertion.
    void addNote(int num, const QString& ntaxe, const QString& hypo, qint32 client)
    {
        // A date between # signs is read month first: #07/03/2006# is 3 July and prints as
        // 03.07.2006.
        db.Execute("INSERT INTO TAXE (NUM, NTAXE, HYPO, NUMKVB, [DATE]) VALUES (?, ?, ?, ?, #07/03/2006#)",
                   {num, ntaxe, hypo, client});
        for (const char* numfac : {"F2", "F1", ""})
            db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, MT) VALUES (?, '44220000', ?, 100)",
                       {num, QString::fromLatin1(numfac)});
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, MT) VALUES (?, '44220012', 'F1', 5)", {num});
    }

    // The texts the list printed, in order, the header's left out; nothing when no page was.
    QStringList print(const QString& list, int mode)
    {
        kvb::OpenPrintJob(QStringLiteral("Liste de taxes"));
        const bool printed = kvb::WriteTaxesReportHypo(list, mode);
        // The job is closed before it is played back from its file into the recording sink.
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        // Checked for every list printed: the answer is true exactly when a first page exists.
        EXPECT_EQ(printed, sink.calls.contains(QStringLiteral("page 1")));
        return sink.calls;
    }

    // Counts the calls that contain the text. A closing bracket in the text sought pins the end of
    // a printed cell; without it, as in "[44220012", the cell may go on.
    static int count(const QStringList& calls, const QString& part)
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString& call) { return call.contains(part); }));
    }
};

TEST_F(TaxesReportHypoTest, ListsTheInvoicedLinesOfTheRegistryAccountAndTheComment)
{
    // The client's name appears on two lines per note that has a known client. Mode 0 lists notes
    // 1 and 3, of which only note 1 has one, hence 2; mode 1 adds note 2, hence 4.
    struct Case {
        int mode;
        int notes;
        int clientLines;
        const char* comment;
    };
    // Mode 0 passes over note 2, whose registry 0000 is the account's end.
    for (const Case& c : {Case {0, 2, 2, "Ces numéros devraient concorder."}, Case {1, 3, 4, "Il pourrait s'agir"}}) {
        // The list holds note numbers between tabs. 0 and 77 belong to no note and add no line.
        const QStringList calls = print(QStringLiteral("\t1\t\t2\t\t3\t\t0\t\t77\t"), c.mode);
        // Two invoiced lines per note listed, in invoice order; the open line and 44220012 are not listed.
        EXPECT_EQ(count(calls, QStringLiteral("[44220000   HYPOTHEQUES]")), 2 * c.notes) << c.mode;
        EXPECT_EQ(count(calls, QStringLiteral("[44220012")), 0);
        // indexOf with a regular expression wants the whole string to match, hence the .* on both
        // sides.
        EXPECT_LT(calls.indexOf(QRegularExpression(QStringLiteral(".*\\[F1\\].*"))),
                  calls.indexOf(QRegularExpression(QStringLiteral(".*\\[F2\\].*"))));
        // The registry's name is the label of 44220012 without its first word. Only the two lines
        // of note 1 carry it, whatever the mode.
        EXPECT_EQ(count(calls, QStringLiteral("[12 - PARIS 12]")), 2);
        EXPECT_EQ(count(calls, QStringLiteral("[4111-DUPONT   Dupont Jean]")), c.clientLines);
        EXPECT_EQ(count(calls, QStringLiteral("[03.07.2006]")), 2 * c.notes);
        EXPECT_EQ(count(calls, QStringLiteral("[100,00]")), 2 * c.notes);
        EXPECT_EQ(count(calls, QString::fromUtf8(c.comment)), 1) << c.mode;
        EXPECT_EQ(count(calls, QStringLiteral("[Nous vous prions d'excuser")), 1);
        EXPECT_EQ(count(calls, QStringLiteral("[COMPTE MOUVEMENTÉ]")), 1);
    }
    // The note without number and client, listed in mode 1 only.
    const QStringList all = print(QStringLiteral("\t3\t"), 1);
    // Both the note number and the client are unknown, on two lines each, which makes 4.
    EXPECT_EQ(count(all, QStringLiteral("[???]")), 4);
    EXPECT_EQ(count(all, QStringLiteral("[99]")), 2);
}

TEST_F(TaxesReportHypoTest, NothingToListPrintsNoPage)
{
    // Note 2 exists but mode 0 passes over it, so nothing is left to print.
    EXPECT_FALSE(print(QStringLiteral("\t2\t"), 0).contains(QStringLiteral("page 1")));
    EXPECT_FALSE(print(QString(), 1).contains(QStringLiteral("page 1")));
}

TEST_F(TaxesReportHypoTest, ALongListGoesOnASecondPage)
{
    // G00 to G59 join F1 and F2 on note 1, which makes 62 lines: 53 fill the first page and 9 go
    // to the second.
    for (int i = 0; i < 60; ++i)
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, MT) VALUES (1, '44220000', ?, 1)",
                   {QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'))});
    const QStringList calls = print(QStringLiteral("\t1\t"), 0);
    const qsizetype second = calls.indexOf(QStringLiteral("page 2"));
    // Without a second page the index would be -1 and the split below would mean nothing, so the
    // test stops here.
    ASSERT_GT(second, 0);
    EXPECT_EQ(count(calls.mid(0, second), QStringLiteral("[44220000   HYPOTHEQUES]")), 53);
    EXPECT_EQ(count(calls.mid(second), QStringLiteral("[44220000   HYPOTHEQUES]")), 9);
}

TEST_F(TaxesReportHypoTest, TheQuestionComesBackUntilThePrintIsSaidCorrect)
{
    CancellingOutputWindows windows;
    kvb::InstallOutputWindows(&windows);
    kvbtest::DialogScript dialogs;
    // The no sends the list to print again and the yes ends the loop, hence the two titles.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("va imprimer une liste des taxes"))
        .AnswerMsgBox(platform::ui::vbNo, QStringLiteral("L'impression est-elle correcte ?"))
        .AnswerMsgBox(platform::ui::vbYes, QStringLiteral("L'impression est-elle correcte ?"));
    kvb::PrintTaxesReportHypo(QStringLiteral("\t1\t"), 0);
    // The windows object lives on this function's stack, so it is uninstalled before it goes out
    // of scope.
    kvb::InstallOutputWindows(nullptr);
    EXPECT_EQ(windows.titles, (QStringList {QStringLiteral("Liste de taxes"), QStringLiteral("Liste de taxes")}));
}

} // namespace
