/*
 * Checks which scheduled invoices are announced and when the user is asked to open the schedule.
 * An invoice counts once its due date is no later than the reference date plus the delay in
 * preference 243, and the advance mode takes a later reference date. The first test counts one
 * invoice at a time against that limit; the second runs the question itself, with a callback that
 * counts the openings.
 */
#include "entry/reminders/invoiceschedule.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class InvoiceScheduleTest : public kvbtest::PostingDbTest {
protected:
    // All but the due date is fixed, so the due date alone decides whether the invoice counts.
    void addInvoice(const QDate& due)
    {
        db.Execute("INSERT INTO FACTECH (NOECR, [DATE], NUMCPT, LIB, MT, PIECE, DTECH, LC, VIR) "
                   "VALUES (1, ?, ?, 'RGLT FOURNISSEUR', -10, '', ?, '', '')",
                   {QDate(2026, 3, 1), client, due});
    }
};

TEST_F(InvoiceScheduleTest, TheDelayAnnouncesInvoicesAhead)
{
    const QDate accounting(2026, 3, 16); // the fixture's accounting date
    const QDate advance(2026, 3, 17);
    // With a delay of 5 the limit is 21/03 in ordinary entry and 22/03 in advance. An invoice due
    // 6 days after 16/03 falls on 22/03, so it is announced only in advance. The row at -3 shows
    // that an overdue invoice still counts.
    const struct {
        const char* delay;
        int daysAfter;
        bool advanceMode;
        bool announced;
    } cases[] = {
        {"5", 5, false, true},  {"5", 6, false, false}, {"0", 0, false, true}, {"", 0, false, true},
        {"", 1, false, false},  {"5", -3, false, true}, {"5", 6, true, true},  {"5", 7, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + " +" + std::to_string(c.daysAfter) + (c.advanceMode ? " avance" : ""));
        // Emptying the table keeps the count at 0 or 1 for each row.
        db.Execute("DELETE FROM FACTECH");
        kvb::WritePref(kvb::Pref(243), c.delay);
        addInvoice(accounting.addDays(c.daysAfter));
        EXPECT_EQ(kvb::CountFactEchDue(c.advanceMode), c.announced ? 1 : 0);
    }
    // The delay is still the 5 written by the last row, which gives 22/03/2026.
    EXPECT_EQ(kvb::FactEchLimitDate(true), advance.addDays(5));
}

TEST_F(InvoiceScheduleTest, TheQuestionOpensTheSchedule)
{
    kvb::WritePref(kvb::Pref(243), "0");
    int opened = 0;
    kvb::VerifFactEch(false, "Saisie", [&opened] { ++opened; });
    EXPECT_TRUE(dialogs.Asked().isEmpty());
    addInvoice(QDate(2026, 3, 10));
    // Due on the limit day itself, so it counts with the overdue one and makes 2.
    addInvoice(QDate(2026, 3, 16));
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Il y a 2 facture(s) à régler dans l'échéancier.\nVoulez-vous y accéder maintenant ?");
    kvb::VerifFactEch(false, "Saisie", [&opened] { ++opened; });
    EXPECT_EQ(opened, 0);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Il y a 2 facture(s)");
    kvb::VerifFactEch(false, "Saisie", [&opened] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.Asked().last().title, "Saisie");
    // No schedule window to open: nothing asked.
    kvb::VerifFactEch(false, "Saisie", {});
    // The two questions are the refused one and the accepted one; the last call added none
    // although both invoices are still due.
    EXPECT_EQ(dialogs.Asked().size(), 2);
}

} // namespace
