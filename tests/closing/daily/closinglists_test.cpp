#include "closing/daily/chequesportfolio.h"
#include "closing/daily/clientlists.h"
#include "closing/daily/closinglayout.h"
#include "tests/closing/daily/closingfixture.h"

namespace {

using kvbtest::JobText;

class ClosingLists : public kvbtest::ClosingTest {
protected:
    // The lists of the range in a job of the test's own.
    QList<JobText> lists(const kvb::ClosingRange& range, bool debtors, bool creditors)
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        kvb::ClosingRun run(db, QStringLiteral("Test"), true, false, kvb::ReadClosingJournals(db));
        kvb::PrintClosingClientLists(run, range, debtors, creditors);
        kvb::ClosePrintJob();
        return texts(kvb::PrintJobEngine().JobPath);
    }

    QList<JobText> months()
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        kvb::ClosingRun run(db, QStringLiteral("Test"), true, false, kvb::ReadClosingJournals(db));
        kvb::PrintClosingMonthNumbers(run);
        kvb::ClosePrintJob();
        return texts(kvb::PrintJobEngine().JobPath);
    }

    QList<JobText> cheques()
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        kvb::PrintChequesPortefeuille(QString());
        kvb::ClosePrintJob();
        return texts(kvb::PrintJobEngine().JobPath);
    }

    void cheque(int avance, qint32 numecr, double mt)
    {
        db.Execute("INSERT INTO CHEQUE (NOCHEQUE, DTCHEQUE, TIREUR, TIRE, MT, NUMECR, AVANCE) VALUES "
                   "('1234567', '10/03/2026', 'DUPONT', 'CIC', ?, ?, ?)",
                   {mt, numecr, avance});
    }
};

TEST_F(ClosingLists, TheDaysClientsAreListedByTheSideOfBothTheirBalanceAndTheirMovement)
{
    const QDate before(2026, 3, 13), day(2026, 3, 16);
    const qint32 stillDebtor = addAccount("4110", "000200", "A ENCORE DEBITEUR");
    const qint32 paidDebtor = addAccount("4110", "000201", "B DEBITEUR REGLE EN PARTIE");
    const qint32 newCreditor = addAccount("4110", "000202", "C CREDITEUR DU JOUR");
    const qint32 settledSince = addAccount("4110", "000203", "D REGLE DEPUIS");
    post(1, before, "70", {{paidDebtor, -500, "FACTURE"}, {settledSince, 80, "PROVISION"}});
    post(2, day, "70", {{stillDebtor, -120, "FACTURE"}, {paidDebtor, 200, "ACOMPTE"}, {newCreditor, 60, "PROVISION"}});
    post(3, day, "70", {{settledSince, 30, "PROVISION"}});
    post(4, QDate(2026, 3, 17), "70", {{settledSince, -110, "REMBOURSEMENT"}});

    kvb::ClosingRange closing;
    closing.lastClosed = 1;
    const QList<JobText> both = lists(closing, true, true);
    EXPECT_EQ(pagesWith(both, "Clients débiteurs de la journée"), QList<int>{1});
    EXPECT_EQ(pagesWith(both, "Clients créditeurs de la journée"), QList<int>{2}) << "pages run on";
    const QList<JobText> debtors = onPage(both, 1), creditors = onPage(both, 2);
    EXPECT_EQ(find(debtors, "A ENCORE DEBITEUR").top, lineTop(0));
    EXPECT_EQ(find(debtors, "-120,00").top, lineTop(0));
    EXPECT_TRUE(find(debtors, "B DEBITEUR REGLE EN PARTIE").text.isEmpty()) << "its day's movement is a credit";
    EXPECT_EQ(find(creditors, "C CREDITEUR DU JOUR").top, lineTop(0));
    EXPECT_TRUE(find(creditors, "D REGLE DEPUIS").text.isEmpty()) << "settled by entry 4";

    kvb::ClosingRange duplicate;
    duplicate.mode = -1;
    duplicate.from = 3;
    duplicate.to = 3;
    const QList<JobText> past = lists(duplicate, false, true);
    EXPECT_EQ(pagesWith(past, "Clients créditeurs de la journée"), QList<int>{1}) << "the creditors alone start at page 1";
    EXPECT_EQ(find(onPage(past, 1), "D REGLE DEPUIS").top, lineTop(0));
    EXPECT_EQ(find(onPage(past, 1), "110,00").top, lineTop(0)) << "its balance at the end of that day";
}

TEST_F(ClosingLists, TheMonthListStartsWithTheFirstMonthThatHasEntries)
{
    post(1, QDate(2026, 3, 2), "70", {{fees, -10, "MARS"}});
    post(2, QDate(2026, 3, 16), "70", {{fees, -10, "MARS"}});
    post(3, QDate(2026, 5, 4), "70", {{fees, -10, "MAI"}});
    const QList<JobText> page = onPage(months(), 1);
    EXPECT_FALSE(find(page, "Numéro de dernière écriture de chaque mois").text.isEmpty());
    const JobText march = find(page, "MARS");
    EXPECT_EQ(march.top, lineTop(2));
    EXPECT_EQ(find(page, "000002").top, march.top);
    EXPECT_EQ(find(page, "000003").top, lineTop(3));
    EXPECT_TRUE(find(page, "AVR.").text.isEmpty());
}

TEST_F(ClosingLists, TheChequesInPortfolioBreakAfterFiftyEightRowsAndEndWithTheClassLines)
{
    const QList<JobText> none = cheques();
    EXPECT_EQ(pagesWith(none, "CHEQUES EN PORTEFEUILLE AU 16/03/2026"), QList<int>{1});
    EXPECT_TRUE(find(none, "TOTAL 0 CHÈQUE(S) REÇU(S) ET COMPTABILISÉ(S)\u00a0\u00a0\u00a0").text.isEmpty());

    post(1, QDate(2026, 3, 16), "12", {{client, 1500, "REMISE"}});
    const qint32 line = qint32(number("SELECT NUM FROM ECR WHERE NOECR=1"));
    const qint32 chequesAccount = addAccount("", "54120000", "CHEQUES A ENCAISSER");
    db.Execute("UPDATE CPT SET DEBIT=1500 WHERE NUM=?", {chequesAccount});
    for (int n = 0; n < 59; ++n)
        cheque(0, line, 10);
    cheque(9, 0, 7);
    const QList<JobText> all = cheques();
    const QList<JobText> first = onPage(all, 1), second = onPage(all, 2);
    EXPECT_EQ(count(first, "DUPONT"), 58);
    EXPECT_EQ(find(first, "S/TOTAL 58 CHEQUE(S)\u00a0\u00a0\u00a0").top, 96 + 14 * 61);
    EXPECT_EQ(find(second, "REPORT 58 CHEQUE(S)\u00a0\u00a0\u00a0").top, 96 + 14 * 3);
    EXPECT_EQ(count(second, "DUPONT"), 2);
    EXPECT_EQ(count(second, "000001"), 1) << "the advance cheque has no accounting columns";
    EXPECT_FALSE(find(second, "TOTAL 59 CHÈQUE(S) REÇU(S) ET COMPTABILISÉ(S)\u00a0\u00a0\u00a0").text.isEmpty());
    EXPECT_FALSE(find(second, "TOTAL 1 CHÈQUE(S) REÇU(S) ET NON COMPTABILISÉ(S)\u00a0\u00a0\u00a0").text.isEmpty());
    const JobText classLine = find(second, "CLASSE 5412\u00a0\u00a0\u00a0");
    ASSERT_FALSE(classLine.text.isEmpty());
    EXPECT_EQ(find(second, "1 500,00").top, classLine.top);
}

} // namespace
