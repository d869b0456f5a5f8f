// The annex files the first start installs, on the demonstration office and on a new office: the
// dashboard, the working-capital analysis, the balance sheet, the income statement, the annex and
// the CSN form print the accounts' figures, balance, and let the daily closing print its dashboard.
#include "closing/ui/daily/dclotj.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "demo/democlients.h"
#include "entry/grid/gridrows.h"
#include "entry/posting/saveecr.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "reports/annex/annexprint.h"
#include "shell/menus/menutable.h"
#include "tests/app/frame/demoofficefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the annex documents' figures against sums read from the CPT table by SQL alone. Each
// document is printed as a job of its own, and both its computed values and the text played back
// from the job are compared with those sums. The closing tests go further: they run the daily
// closing from the menu, answer its dialogs, then read the PDF's text and the database. The
// queries go through kvb::MainDb(), so an office's year must be open before a sum is taken or a
// document printed.
double sqlSum(const QString& sql)
{
    platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql);
    // SUM over no matching rows gives one row holding null, so testing Eof alone would let a null
    // reach CDbl.
    const double value = rs.Eof() || rs.Value(0).isNull() ? 0 : platform::CDbl(rs.Value(0));
    rs.Close();
    return std::round(value * 100) / 100;
}

// The client accounts' balances, the CDC's and the year's result, summed by SQL alone.
struct AccountSums {
    // IIF works on each account's own balance before the sum, so credits and debits do not offset
    // each other: one client 100 in credit and another 30 in debit give 100 here and 30 in
    // clientsInDebit, not a net 70.
    double clientsInCredit = sqlSum(QStringLiteral(
        "SELECT SUM(IIF(CREDIT-DEBIT>0, CREDIT-DEBIT, 0)) FROM CPT WHERE LEFT(CLASSE,2)='41' AND TYPE<>1"));
    double clientsInDebit = sqlSum(QStringLiteral(
        "SELECT SUM(IIF(DEBIT-CREDIT>0, DEBIT-CREDIT, 0)) FROM CPT WHERE LEFT(CLASSE,2)='41' AND TYPE<>1"));
    // The CDC's current accounts: the office's own (5121) and its clients' deposit account (5421).
    double cdc = sqlSum(QStringLiteral(
        "SELECT SUM(DEBIT-CREDIT) FROM CPT WHERE LEFT(NCPT,4) IN ('5121', '5421') AND CLASSE='' AND TYPE<>1"));
    // Credit less debit makes a profit positive: 700 credited on a class 7 account and 500 debited
    // on a class 6 account give 200.
    double result = sqlSum(QStringLiteral(
        "SELECT SUM(CREDIT-DEBIT) FROM CPT WHERE (LEFT(NCPT,1)='6' OR LEFT(NCPT,1)='7') AND CLASSE='' AND TYPE<>1"));
};

// The document printed into a job of its own: its values, and the texts the job holds.
struct PrintedDocument {
    bool done = false;
    // Indexed by the document's own value numbers, hence the extra element that makes
    // AnnexValueLast itself a valid index.
    std::array<double, kvb::AnnexValueLast + 1> v{};
    QStringList calls;

    // A value under a cent is left blank by the printer.
    bool shows(double amount) const
    {
        if (std::fabs(amount) < 0.01)
            return true;
        // The brackets tie the match to a whole printed text: [200,00] is not found inside [1
        // 200,00].
        const QString text = QLatin1Char('[') + kvb::FormatNum(amount, kvb::AmountFormat()) + QLatin1Char(']');
        return std::any_of(calls.begin(), calls.end(), [&](const QString& call) { return call.contains(text); });
    }
};

// Computes the document at the accounting date held in the preferences, closes the job, then plays
// the job's file into a recording sink. The values tell what was calculated and the calls what was
// really printed, so a figure can be right in one and absent from the other.
PrintedDocument printDocument(const QString& code)
{
    PrintedDocument document;
    kvb::OpenPrintJob(code);
    document.done = kvb::CalcAnnexe(code, kvb::ReadPref(kvb::Pref::DateComptable), QString(), 0);
    kvb::ClosePrintJob();
    // Copied out because each call reads the same LayoutValues, while the caller still compares
    // the balance sheet's values after the income statement has been printed.
    document.v = kvb::LayoutValues().AnnexValues;
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    document.calls = sink.calls;
    return document;
}

// Takes two value numbers, not amounts, and allows less than a cent between them, since the totals
// are sums of doubles.
void expectBalanced(const PrintedDocument& d, int assets, int liabilities, const char* code)
{
    EXPECT_LT(std::fabs(d.v[assets] - d.v[liabilities]), 0.01) << code;
}

// Every document of the open year printed: its figures are the accounts', and it balances.
void expectDocumentsOfTheAccounts()
{
    const AccountSums sums;
    // A zero here would empty the later checks of meaning, as shows() accepts an amount under a
    // cent without looking for it. A failed ASSERT leaves this function only; the calling test
    // goes on.
    ASSERT_GT(sums.clientsInCredit, 0) << "the office holds client money";

    const PrintedDocument tdb = printDocument(QStringLiteral("TDB_2011"));
    ASSERT_TRUE(tdb.done);
    EXPECT_NEAR(tdb.v[112], sums.clientsInCredit, 0.005) << "client funds held: the client accounts in credit";
    EXPECT_NEAR(tdb.v[172], sums.clientsInDebit, 0.005);
    EXPECT_NEAR(tdb.v[103], sums.cdc, 0.005) << "their coverage: the CDC's balance";
    // With 1000 in both v[109] and v[129], v[139] has to be 0.
    EXPECT_NEAR(tdb.v[139], tdb.v[109] - tdb.v[129], 0.005);
    EXPECT_NEAR(tdb.v[301], sums.result, 0.005);
    EXPECT_NEAR(tdb.v[219], tdb.v[279], 0.005) << "the working capital both ways";
    expectBalanced(tdb, 329, 339, "TDB_2011");
    for (int printed : {112, 103, 129, 329})
        EXPECT_TRUE(tdb.shows(tdb.v[printed])) << printed;
    EXPECT_TRUE(tdb.calls.join(u'\n').contains(QStringLiteral("Contrôle de la couverture des fonds détenus")));

    const PrintedDocument sheet = printDocument(QStringLiteral("6677"));
    ASSERT_TRUE(sheet.done);
    // The two totals carry opposite signs, so they cancel out: -5000 and 5000 add up to 0. This is
    // also why v[900] is negated below before its printed text is looked for.
    EXPECT_LT(std::fabs(sheet.v[900] + sheet.v[220]), 0.01) << "the balance sheet's own check";
    EXPECT_NEAR(sheet.v[314], sums.result, 0.005);
    EXPECT_NEAR(sheet.v[510], sums.clientsInCredit, 0.005);
    EXPECT_TRUE(sheet.shows(-sheet.v[900]) && sheet.shows(sheet.v[220]));

    const PrintedDocument income = printDocument(QStringLiteral("RESULTAT"));
    ASSERT_TRUE(income.done);
    EXPECT_NEAR(income.v[40], sheet.v[314], 0.005) << "the income statement's result is the balance sheet's";
    EXPECT_TRUE(income.shows(income.v[39]) && income.shows(income.v[19]));

    const PrintedDocument analysis = printDocument(QStringLiteral("2233"));
    ASSERT_TRUE(analysis.done);
    expectBalanced(analysis, 329, 339, "2233");
    EXPECT_NEAR(analysis.v[219], analysis.v[279], 0.005);
    EXPECT_TRUE(analysis.shows(analysis.v[129]));

    const PrintedDocument annex = printDocument(QStringLiteral("8899"));
    ASSERT_TRUE(annex.done);
    EXPECT_NEAR(annex.v[89], sums.result, 0.005);
    EXPECT_NEAR(annex.v[51], sums.clientsInCredit, 0.005);
    EXPECT_TRUE(annex.shows(annex.v[51]));

    const PrintedDocument form = printDocument(QStringLiteral("CSN"));
    ASSERT_TRUE(form.done) << "the form's balance check lets it print";
    EXPECT_LT(std::fabs(form.v[900] + form.v[220]), 0.01);
    EXPECT_NEAR(form.v[365], sums.result, 0.005);
    // The form holds the result twice: whole in v[365], and split over v[363] and v[364], which
    // must add up to the same amount.
    EXPECT_NEAR(form.v[363] + form.v[364], sums.result, 0.005);
    EXPECT_TRUE(form.shows(form.v[899]) && form.shows(form.v[220]));
}

using ShippedAnnexDemo = kvbtest::DemoOfficeTest;

TEST_F(ShippedAnnexDemo, EveryDocumentPrintsTheAccountsFiguresAndBalances)
{
    expectDocumentsOfTheAccounts();
}

// "Clôture journalière..." with its dashboard, which the office's parameter makes obligatory.
class ShippedAnnexClosing : public kvbtest::ProgramFrameTest {
protected:
    // Gives the first column of the first row as text, hence the comparisons with "0" or "1000".
    // No row gives an empty string, which fails such a comparison instead of passing for zero.
    QString value(const QString& sql)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }

    // Closes the day, printed to PDF; gives the printed text.
    QString closeTheDay()
    {
        const QString paper = path(QStringLiteral("cloture.pdf"));
        {
            // The inner block ends the PDF printer's scope before the file is read back.
            const kvbtest::ScopedPdfPrinter printer(paper);
            // Both dialog handlers and the message box answer are set before MenuClick, because
            // the dialogs open during that call.
            kvbtest::WhenShownModal<kvb::DClotJ>([](kvb::DClotJ& dialog) {
                EXPECT_TRUE(dialog.Check1[0].isChecked());
                EXPECT_FALSE(dialog.Check1[0].isEnabled()) << "the dashboard is obligatory";
                dialog.Option1[0].click();
                dialog.Command1[0].click();
            });
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
            dialogs.AnswerMsgBox(platform::ui::vbYes, "");
            frame->MenuClick(QStringLiteral("MenuCompta"), int(kvb::MenuComptaItem::ClotureJournaliere));
        }
        return kvbtest::PdfText(paper);
    }
};

// The office's first entry: a new client's 1 000,00 received on the CDC deposit account's
// journal, posted as the entry window posts.
TEST_F(ShippedAnnexClosing, ANewOfficeClosesItsFirstDayWithTheDashboard)
{
    start();
    ASSERT_EQ(value("SELECT COUNT(*) FROM ECR WHERE NOECR>1"), "0") << "a new office, its entry 1 the carry-forward";
    // Class 4110 begins with 41, so this account's credit enters clientsInCredit when the
    // documents are checked at the end.
    const kvb::DemoClient client =
        kvb::SaveDemoAccount(QStringLiteral("4110"), {QStringLiteral("DUPONT"), QStringLiteral("Marie"), QString(), QString(), QString()},
                             QString(), kvb::DemoNotaryReferences.left(2));
    const QString deposit = kvb::ReadPref(kvb::Pref::JlCdcDcn);
    platform::db::Recordset journal = kvb::GridCptByJournal(deposit, "NUM, NCPT");
    ASSERT_FALSE(journal.Eof()) << "the CDC deposit account's journal of a new year";
    kvb::PostingLine line;
    // Entry 1 is already taken by the carry-forward.
    line.noEcr = 2;
    line.colJl = deposit;
    line.numJl = platform::CLng(journal.Value(u"NUM"));
    line.sCptJl = platform::CStr(journal.Value(u"NCPT")).left(6);
    journal.Close();
    line.colCpt = client.code;
    line.numCpt = client.num;
    // Given as text with a decimal comma, as typed in the grid; it is found again as 1000 in
    // VALENR and as 1 000,00 in the printed text.
    line.colMt = QStringLiteral("1000,00");
    line.colLib = QStringLiteral("VERSEMENT DUPONT");
    line.colPiece = QStringLiteral("CHQ");
    line.validated.fill(true);
    kvb::PostingGrid grid;
    grid.lines.push_back(line);
    // The posting runs under the posting lock, and the test stops here if RunUnderLockRec does not
    // return true, since the closing would have no entry to show.
    ASSERT_TRUE(kvb::RunUnderLockRec(kvb::lockrec::Posting, [&grid] { kvb::SaveEcr(grid); }));
    const QString text = closeTheDay();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLOJ"), "1");
    EXPECT_TRUE(text.contains(QStringLiteral("Contrôle de la couverture des fonds détenus"))) << text.left(3000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 000,00")));
    // N129 and N109 bear the same numbers as v[129] and v[109] in the dashboard checks. The single
    // receipt of 1000 credits the client and debits the CDC account, so both must hold it.
    EXPECT_EQ(value("SELECT VAL FROM VALENR WHERE VAR='N129'"), "1000") << "the client's funds held";
    EXPECT_EQ(value("SELECT VAL FROM VALENR WHERE VAR='N109'"), "1000") << "covered by the CDC";
    EXPECT_EQ(value("SELECT LIGNEC FROM TDBALERTE"), "0");
    expectDocumentsOfTheAccounts();
}

TEST_F(ShippedAnnexClosing, TheDemonstrationOfficeClosesItsDayWithTheDashboard)
{
    start();
    logInAsAdministrator();
    frame->MenuClick(QStringLiteral("MenuExercice"), 2);
    // Counted beforehand so that the check rests on one closing being added, whatever number the
    // demonstration year already holds.
    const QString before = value("SELECT COUNT(*) FROM CLOJ");
    const QString text = closeTheDay();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLOJ").toInt(), before.toInt() + 1);
    EXPECT_TRUE(text.contains(QStringLiteral("TABLEAU DE BORD"))) << text.left(3000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Origine du fonds de roulement")));
}

} // namespace
