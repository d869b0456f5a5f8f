#include "transfers/history/attachentry.h"

#include "core/users/techintervention.h"
#include "tests/core/questionscript.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class AttachEntryTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::SetTechSessionOn(true);
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE) VALUES (42, 12, ?, ?, 'E0000452', 'X', 10, 0)",
                   {client, QDate(2026, 3, 16)});
        for (int indice = 1; indice <= 3; ++indice)
            num = addTransfer(TransferRow{.noEcr = 0, .noEdi = 452, .etat = 98, .indice = indice});
        db.Execute("INSERT INTO VIREMENTS (NOEDI, NOECR, PIECE, INDICE) VALUES (453, 7, 'E', 1)");
    }

    void TearDown() override
    {
        kvb::SetTechSessionOn(false);
        TransfersDbTest::TearDown();
    }

    qint32 num = 0;
    kvbtest::QuestionScript questions;
};

TEST_F(AttachEntryTest, EveryRowOfTheRequestTakesTheEntry)
{
    EXPECT_EQ(kvb::ExpectedTransferPiece(452), "E0000452");
    questions.Answer(42, 1, {{"Text1(69)", "42"}});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment rattacher l'écriture n°42 au virement E0000452 ?");
    EXPECT_TRUE(kvb::AttacheEcriture(kvb::TransferTable::Pending, num));
    EXPECT_EQ(questions.LastShown().caption, "Virement E0000452");
    EXPECT_EQ(rows("VIREMENTS", "NOECR=42 AND PIECE='E0000452'"), 3);
    EXPECT_EQ(rows("VIREMENTS", "NOEDI=453 AND NOECR=7"), 1);
}

TEST_F(AttachEntryTest, AnEntryThatDoesNotExistChangesNothing)
{
    questions.Answer(42, 1, {{"Text1(69)", "43"}});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette écriture n'existe pas !");
    EXPECT_FALSE(kvb::AttacheEcriture(kvb::TransferTable::Pending, num));
    questions.Answer(42, 1, {{"Text1(69)", "42"}});
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment rattacher");
    EXPECT_FALSE(kvb::AttacheEcriture(kvb::TransferTable::Pending, num));
    questions.Answer(42, 0, {});
    EXPECT_FALSE(kvb::AttacheEcriture(kvb::TransferTable::Pending, num));
    EXPECT_EQ(rows("VIREMENTS", "NOECR=0"), 3);
    EXPECT_FALSE(kvb::AttacheEcriture(kvb::TransferTable::Processed, num)); // not in the history
}

} // namespace
