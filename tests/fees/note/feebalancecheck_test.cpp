/*
 * Computes fee lines against a client account balance and checks when the message about a debtor
 * account appears. Each line is appended and made current before CalculLine runs, so the projected
 * balance in the note's header falls by the total of the lines computed so far. A scripted dialog
 * object supplies the answer and records what was asked, which lets the tests count the messages.
 */
#include "fees/note/feebalancecheck.h"
#include "fees/note/lines/feelinecompute.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvbtest::FeeNoteTest;

class FeeBalanceCheckTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        Tariff(0, "15/06/2022");
        note.header.soldeActuel = 500;
    }

    // A fee line of the amount, computed with the balance alert.
    void Compute(const char* amount)
    {
        note.SetCurrentRow(Line("70641000", "Honoraires", "1", "", amount));
        kvb::CalculLine(note, true, true);
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(FeeBalanceCheckTest, WarnsOnceWhenTheAccountTurnsDebtor)
{
    Compute("300");
    EXPECT_NEAR(note.header.nouveauSoldePrec, 200, 1e-9);
    // The answer is queued before the line that takes the balance from 200 to 500 - 600 = -100.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le compte client devient débiteur !"));
    Compute("300");
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().last().title, u"Attention !"_qs);
    EXPECT_NEAR(note.header.nouveauSoldePrec, -100, 1e-9);
    // Already debtor: no second warning.
    Compute("50");
    EXPECT_EQ(dialogs.Asked().size(), 1);
}

TEST_F(FeeBalanceCheckTest, NoWarningWithoutAlertWhileGeneratingOrForADebtorAccount)
{
    const struct {
        bool alert;
        bool generating;
        double balance;
    } cases[] = {{false, false, 500}, {true, true, 500}, {true, false, -10}};
    for (const auto& c : cases) {
        note.Clear();
        note.header.soldeActuel = c.balance;
        note.header.sansAlerteSolde = c.generating;
        note.header.nouveauSoldePrec = 0;
        note.SetCurrentRow(Line("70641000", "Honoraires", "1", "", "900"));
        kvb::CalculLine(note, true, c.alert);
        // The cases end at -400, -400 and -910, so the empty dialog list below means the message
        // was withheld, not that the account stayed in credit.
        EXPECT_LT(note.header.nouveauSoldePrec, 0) << c.alert << c.generating << c.balance;
    }
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

} // namespace
