#include "transfers/validation/suspectcheck.h"

#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class SuspectCheckTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::Settings().EdiSubscriber = true;
        kvb::WritePref(kvb::Pref::EdiMontantLimiteDoublons, "100");
        // Transfers are compared from the previous accounting day on: 13/03, before the last one typed.
        for (const QDate& day : {QDate(2026, 3, 13), QDate(2026, 3, 16)})
            db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, PIECE) VALUES (1, ?, 0, ?, 10, '')", {day, fees});
        db.Execute("INSERT INTO VRTVALID (NUMCPT, [DATE], DTEFFET, CDBQ, CDGUI, COMPTE, CLE, MT, ETAT, LIB) "
                   "VALUES (?, ?, ?, '30002', '00550', '0000157841Z', '25', 150, 1, 'LOYER MARS')",
                   {client, QDate(2026, 3, 16), QDate(2026, 3, 17)});
    }
};

TEST_F(SuspectCheckTest, ADuplicateAsksWhetherToGoOn)
{
    addTransfer(TransferRow{.noEdi = 7, .mt = 150});
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous malgré tout poursuivre la validation ?");
    EXPECT_FALSE(kvb::ConfirmeSuspect(7));
    EXPECT_EQ(dialogs.Asked().last().title, "Attention : doublon détecté");
    dialogs.AnswerMsgBox(platform::ui::vbYes);
    EXPECT_TRUE(kvb::ConfirmeSuspect(7));
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 8, .mt = 40}); // under the duplicate limit
    EXPECT_TRUE(kvb::ConfirmeSuspect(8));
}

} // namespace
