#include "closing/daily/editioncloturej.h"
#include "tests/closing/daily/closingfixture.h"

namespace {

using kvbtest::JobText;

constexpr int debitX = 558, creditX = 646;

class JournalPages : public kvbtest::ClosingTest {
protected:
    QDate day{2026, 3, 16};

    // The extract of a journal ("" general) into a job of the test's own.
    QList<JobText> extract(const QString& jl, const QString& from, const QString& to, const QString& pointDate = {})
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        kvb::ClosingPrintRequest request;
        request.mode = 4;
        request.from = from;
        request.to = to;
        request.pointDate = pointDate;
        request.journalCode = jl;
        request.callerJob = true;
        EXPECT_TRUE(kvb::EditionClotureJ(request));
        kvb::ClosePrintJob();
        return texts(kvb::PrintJobEngine().JobPath);
    }
};

TEST_F(JournalPages, ABankJournalReadsItsLinesFromItsAccountsSideAndTheGeneralJournalAddsCounterparts)
{
    post(1, day, "12", {{client, 100, "REMISE DUPONT"}});
    kvb::ClosingPrintRequest request;
    request.mode = 3;
    ASSERT_TRUE(kvb::EditionClotureJ(request));
    const QList<JobText> all = texts(kvb::PrintJobEngine().JobPath);

    const QList<int> bankPages = pagesWith(all, "Journal 12 BANQUE CDC");
    ASSERT_EQ(bankPages.size(), 1);
    const QList<JobText> bankPage = onPage(all, bankPages[0]);
    EXPECT_EQ(find(bankPage, "REMISE DUPONT").top, lineTop(2));
    const JobText bankAmount = find(bankPage, "100,00");
    EXPECT_EQ(bankAmount.x1, debitX) << "a credit to the client is a debit of the bank";
    EXPECT_EQ(bankAmount.top, lineTop(2));

    const QList<int> generalPages = pagesWith(all, "Journal général");
    ASSERT_EQ(generalPages.size(), 1);
    const QList<JobText> general = onPage(all, generalPages[0]);
    QList<JobText> amounts;
    for (const JobText& t : general) {
        if (t.text == "100,00" && t.top <= lineTop(3))
            amounts.append(t);
    }
    ASSERT_EQ(amounts.size(), 2);
    EXPECT_EQ(amounts[0].x1, creditX);
    EXPECT_EQ(amounts[1].x1, debitX) << "the counterpart on the bank account";
    EXPECT_EQ(find(general, "51210000").top, lineTop(3));
    EXPECT_EQ(find(general, "4110-000123").top, lineTop(2));
    EXPECT_EQ(find(general, "000001").x1, 10);

    for (const char* journal : {"Journal 13 BANQUE POSTALE", "Journal 70 JOURNAL DES PRODUITS"})
        EXPECT_TRUE(pagesWith(all, journal).isEmpty()) << journal << ": no line, no page";
    EXPECT_EQ(kvb::ClosingPrintTitle(), "CLÔTURE JOURNALIÈRE N° 1 DU 16/03/2026");
    EXPECT_EQ(windows.titles, QStringList{kvb::ClosingPrintTitle()});
    EXPECT_EQ(windows.saved, 1);
}

TEST_F(JournalPages, AFullPageHoldsFiftyTwoRowsThenCarriesItsTotals)
{
    for (int n = 1; n <= 120; ++n)
        post(n, day, "70", {{fees, -10, "HONORAIRES"}});
    const QList<JobText> all = extract("70", "", "");
    const QList<JobText> first = onPage(all, 1), second = onPage(all, 2), third = onPage(all, 3);
    EXPECT_EQ(count(first, "HONORAIRES"), 52);
    const JobText subtotal = find(first, "S/TOTAUX");
    EXPECT_EQ(subtotal.top, lineTop(55));
    EXPECT_EQ(find(first, "520,00").top, lineTop(55));
    const JobText carry = find(second, "REPORT");
    EXPECT_EQ(carry.top, lineTop(2));
    EXPECT_EQ(find(second, "520,00").top, lineTop(2));
    EXPECT_EQ(count(second, "HONORAIRES"), 50);
    EXPECT_EQ(count(third, "HONORAIRES"), 18);
    EXPECT_EQ(find(third, "TOTAUX").top, lineTop(4 + 18 + 1));
    EXPECT_EQ(find(third, "1 200,00").x1, debitX);
    EXPECT_TRUE(find(third, "MVTS HORS LIMITE").text.isEmpty()) << "the whole journal is in the range";
    EXPECT_EQ(find(third, "SOLDE").top, lineTop(4 + 18 + 2));
}

TEST_F(JournalPages, AnExtractOverAMonthShowsTheJournalsMovementsOutsideIt)
{
    post(1, QDate(2026, 2, 10), "70", {{fees, -300, "FEVRIER"}});
    post(2, QDate(2026, 3, 10), "70", {{fees, -100, "MARS"}, {client, 40, "MARS"}});
    const QList<JobText> all = extract("70", "01/03/2026", "31/03/2026");
    ASSERT_FALSE(all.isEmpty());
    const QList<JobText> page = onPage(all, 1);
    EXPECT_FALSE(pagesWith(all, "Journal 70 JOURNAL DES PRODUITS - Du 01/03/2026 - Au 31/03/2026").isEmpty());
    EXPECT_TRUE(find(page, "FEVRIER").text.isEmpty());
    const JobText outside = find(page, "MVTS HORS LIMITE");
    ASSERT_FALSE(outside.text.isEmpty());
    const JobText outsideDebit = find(page, "300,00");
    EXPECT_EQ(outsideDebit.top, outside.top);
    EXPECT_EQ(outsideDebit.x1, debitX);
    const JobText current = find(page, "TOTAUX ACTUELS");
    EXPECT_EQ(current.top, outside.top + 2 * 14);
    EXPECT_EQ(find(page, "400,00").top, current.top);
    const JobText balance = find(page, "SOLDE");
    EXPECT_EQ(balance.top, current.top + 14);
    const JobText balanceAmount = find(page, "360,00");
    EXPECT_EQ(balanceAmount.top, balance.top);
    EXPECT_EQ(balanceAmount.x1, debitX);
}

TEST_F(JournalPages, ADuplicateByDatesHoldsThatDayAndItsEarlierMovements)
{
    post(1, QDate(2026, 3, 13), "70", {{fees, -50, "VENDREDI"}});
    post(2, day, "70", {{fees, -70, "LUNDI"}});
    post(3, QDate(2026, 3, 17), "70", {{fees, -90, "MARDI"}});
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QStringLiteral("3"));
    kvb::OpenPrintJob(QStringLiteral("Duplicata"));
    kvb::ClosingPrintRequest request;
    request.mode = -2;
    request.from = "16/03/2026";
    request.to = "16/03/2026";
    request.callerJob = true;
    ASSERT_TRUE(kvb::EditionClotureJ(request));
    kvb::ClosePrintJob();
    EXPECT_EQ(request.from, "2");
    EXPECT_EQ(request.to, "2");
    const QList<JobText> all = texts(kvb::PrintJobEngine().JobPath);
    const QList<int> pages = pagesWith(all, "Journal 70 JOURNAL DES PRODUITS");
    ASSERT_EQ(pages.size(), 1);
    const QList<JobText> page = onPage(all, pages[0]);
    EXPECT_FALSE(find(page, "Duplicata de clôture journalière - du 16.03.2026 au 16.03.2026").text.isEmpty());
    EXPECT_EQ(count(page, "LUNDI"), 1);
    EXPECT_EQ(count(page, "VENDREDI") + count(page, "MARDI"), 0);
    const JobText before = find(page, "MVTS ANTERIEURS");
    ASSERT_FALSE(before.text.isEmpty());
    EXPECT_EQ(find(page, "50,00").top, before.top);
    EXPECT_EQ(find(page, "120,00").top, find(page, "TOTAUX ACTUELS").top) << "up to the day's last entry only";
    EXPECT_FALSE(pagesWith(all, "Journal centralisateur").isEmpty());
}

TEST_F(JournalPages, AnAccountWhoseOnlyMovementIsItsCarryForwardShowsOneHistoricalRow)
{
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
    post(1, QDate(2026, 1, 1), "70", {{fees, -300, "R*REPORT"}, {fees, 100, "R*REPORT"}, {client, 500, "R*REPORT"}});
    post(2, day, "70", {{client, -20, "REGLEMENT"}});
    const QList<JobText> page = onPage(extract("", "", ""), 1);
    const JobText cumul = find(page, "R*CUMUL HISTORIQUE AU 16/03/2026");
    ASSERT_FALSE(cumul.text.isEmpty());
    EXPECT_EQ(count(page, "R*CUMUL HISTORIQUE AU 16/03/2026"), 1) << "the account's other carry lines are skipped";
    EXPECT_EQ(find(page, "300,00").top, cumul.top);
    EXPECT_EQ(find(page, "100,00").top, cumul.top);
    EXPECT_EQ(count(page, "R*REPORT"), 1) << "the client moved since: its carry line prints as it is";
}

TEST_F(JournalPages, AClosingsYearSumsTakeLinesWithoutAnAdvanceMarkAndLeaveTheAdvanceLinesOut)
{
    post(1, QDate(2026, 3, 13), "70", {{fees, -50, "VENDREDI"}});
    db.Execute("UPDATE ECR SET AVANCE=NULL WHERE NOECR=1");
    post(2, day, "70", {{fees, -70, "LUNDI"}});
    post(3, QDate(2026, 3, 20), "70", {{fees, -999, "AVANCE"}}, 9);
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QStringLiteral("1"));
    kvb::OpenPrintJob(QStringLiteral("Clôture"));
    kvb::ClosingPrintRequest request;
    request.mode = 2;
    request.callerJob = true;
    ASSERT_TRUE(kvb::EditionClotureJ(request)) << "the ledger agrees with the general accounts";
    kvb::ClosePrintJob();
    const QList<JobText> all = texts(kvb::PrintJobEngine().JobPath);
    const QList<int> pages = pagesWith(all, "Journal 70 JOURNAL DES PRODUITS");
    ASSERT_EQ(pages.size(), 1);
    const QList<JobText> page = onPage(all, pages[0]);
    EXPECT_EQ(count(page, "VENDREDI") + count(page, "AVANCE"), 0);
    EXPECT_EQ(find(page, "50,00").top, find(page, "MVTS ANTERIEURS").top);
    EXPECT_EQ(find(page, "120,00").top, find(page, "TOTAUX ACTUELS").top);
    EXPECT_TRUE(find(page, "999,00").text.isEmpty());
    EXPECT_TRUE(find(page, "1 119,00").text.isEmpty());
}

} // namespace
