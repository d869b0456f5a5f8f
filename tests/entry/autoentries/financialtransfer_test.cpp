// The financial transfer without its window: its journals, its piece rules and the lines it
// appends, through 58000000 or as one CDCNet-EDI line, read back as the entry window loads them.
#include "core/records/prefs/prefs.h"
#include "entry/autoentries/financialtransfer.h"
#include "entry/draft/draftfile.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Runs kvb::FinancialTransfer against a test database in the order its calls depend on: Init looks
// for the transit account, FindJournal supplies the source and the destination, then
// NormalisePiece or Lines works on that pair. ready() does the first part and hands the prepared
// transfer over by value. FindJournal signals failure by a num of 0 and explains it through its
// message argument. Preferences and accounts are changed between calls to switch a rule on or off.
// The lines are checked either straight from Lines or after a trip through AppendDraft and
// LoadDraft.
class FinancialTransferTest : public kvbtest::PostingDbTest {
protected:
    // From journal 12 to journal 13, the transit account found.
    kvb::FinancialTransfer ready()
    {
        kvb::FinancialTransfer transfer;
        EXPECT_EQ(transfer.Init(), QString());
        QString message;
        transfer.source = kvb::FinancialTransfer::FindJournal("12", message);
        transfer.SetDestination(kvb::FinancialTransfer::FindJournal("13", message));
        return transfer;
    }
};

TEST_F(FinancialTransferTest, TheTransitAccountAndTheJournalsMustExist)
{
    QString message;
    const kvb::FinancialJournal bank12 = kvb::FinancialTransfer::FindJournal("12", message);
    EXPECT_EQ(bank12.num, bank);
    EXPECT_EQ(bank12.label, "51210000 - BANQUE CDC");
    // Journal 70 exists in this fixture but is not a bank, so it is refused with num 0 like a
    // journal that is absent.
    EXPECT_EQ(kvb::FinancialTransfer::FindJournal("70", message).num, 0);
    EXPECT_EQ(message, "Ce journal n'existe pas ou n'est pas une banque !");
    db.Execute("DELETE FROM CPT WHERE NUM=?", {transit});
    kvb::FinancialTransfer transfer;
    EXPECT_EQ(transfer.Init(), "Le compte 58000000 'Virements de fonds' n'existe pas !");
}

TEST_F(FinancialTransferTest, TheNewDepositJournalIsRefusedByItsGuard)
{
    kvb::WritePref(kvb::Pref::JlCdcNouveauDo, "12");
    // The answer must be queued before FindJournal runs, because the guard opens its box inside
    // that call.
    dialogs.AnswerMsgBox(platform::ui::vbOK,
                         "Veuillez utiliser la fenêtre \"Consi&gnation...\"  du module \"Ecritures automatiques\".");
    // Starting from a non-empty text proves that FindJournal clears the message, so a caller does
    // not show a second box after the guard's.
    QString message = "avant";
    EXPECT_EQ(kvb::FinancialTransfer::FindJournal("12", message).num, 0);
    EXPECT_EQ(message, QString()); // the guard's box said why
    EXPECT_EQ(kvb::FinancialTransfer::FindJournal("13", message).num, otherBank);
}

TEST_F(FinancialTransferTest, PiecesAreCheckedAndNumbered)
{
    kvb::FinancialTransfer transfer = ready();
    // An accepted piece is cleaned, put in capitals and padded to seven digits: " v'3 " becomes
    // V0000003. E may stand alone, whereas B and P without digits are refused and emptied. A wrong
    // first letter is refused too, but X1 stays as typed. An empty piece is refused whatever the
    // preference, which only changes the message.
    const struct {
        const char* typed;
        const char* mandatory; // parameter 146
        const char* piece;
        const char* refusal;
    } cases[] = {
        {"l12", "0", "L0000012", ""},
        {" v'3 ", "0", "V0000003", ""},
        {"E", "0", "E", ""},
        {"B", "0", "", "Pièce non valide !"},
        {"P", "0", "", "Pièce non valide !"},
        {"B7", "0", "B0000007", ""},
        {"X1", "0", "X1", "La pièce doit commencer par 'V', 'L', 'B', 'P' ou 'E' !"},
        {"", "0", "", "La pièce doit commencer par 'V', 'L', 'B', 'P' ou 'E' !"},
        {"", "1", "", "La pièce est obligatoire !"},
    };
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref::AvertirSiOubliPiece, c.mandatory);
        QString piece = c.typed;
        EXPECT_EQ(transfer.NormalisePiece(piece), QString::fromUtf8(c.refusal)) << c.typed;
        EXPECT_EQ(piece, c.piece) << c.typed;
    }
}

TEST_F(FinancialTransferTest, AnEdiTransferFromACashJournalIsRefused)
{
    addJournal("53", "53000000", "CAISSE");
    kvb::FinancialTransfer transfer = ready();
    QString message;
    transfer.source = kvb::FinancialTransfer::FindJournal("53", message);
    // The letter E alone is what makes this an EDI transfer. The refusal also empties the piece,
    // so the caller's variable must be read again afterwards.
    QString piece = "E";
    EXPECT_EQ(transfer.NormalisePiece(piece), "Les virements CDCNet-EDI du compte 53000000 - CAISSE vers le compte "
                                              "51300000 - BANQUE POSTALE ne sont pas permis !");
    EXPECT_EQ(piece, "");
}

TEST_F(FinancialTransferTest, TwoEntriesThroughTheTransitAccountTheSecondReceiptNumbered)
{
    kvb::FinancialTransfer transfer = ready();
    transfer.LoadPayee();
    const std::vector<kvb::PostingLine> lines = transfer.Lines(7, 0, 250, "L0000012", "FONDS");
    ASSERT_EQ(lines.size(), 2u);
    // The local variable already hides the fixture's path() inside its own initialiser, so this->
    // is required.
    const QString path = this->path(QStringLiteral("work/Poste3.TMP"));
    QString error;
    ASSERT_TRUE(kvb::AppendDraft(path, lines, false, error)) << error.toStdString();
    kvb::PostingGrid grid;
    ASSERT_TRUE(kvb::LoadDraft(path, grid, error)) << error.toStdString();
    ASSERT_EQ(grid.lines.size(), 2u);
    const kvb::PostingLine& first = grid.lines[0];
    const kvb::PostingLine& second = grid.lines[1];
    EXPECT_EQ(first.colJl.trimmed(), "12");
    EXPECT_EQ(first.colCpt.trimmed(), "58000000");
    EXPECT_EQ(first.numCpt, transit);
    EXPECT_EQ(first.colPiece.trimmed(), "L0000012");
    EXPECT_EQ(first.colLib.trimmed(), "A 51300000 - FONDS");
    EXPECT_EQ(first.colMt.trimmed(), "-250,00");
    EXPECT_EQ(first.sOrd1.trimmed(), kvb::ReadPref(kvb::Pref::IntituleEtude).trimmed());
    EXPECT_EQ(second.colJl.trimmed(), "13");
    // The typed piece stays on the source side; the destination gets a receipt number, R0000008,
    // one above the 7 passed as first argument.
    EXPECT_EQ(second.colPiece.trimmed(), "R0000008");
    EXPECT_EQ(second.colLib.trimmed(), "DE 51210000 - FONDS");
    EXPECT_EQ(second.colMt.trimmed(), "250,00");
    EXPECT_TRUE(second.sBQ.trimmed().isEmpty());
    // The two lines sit in different journals, so they must load as two entries and not as two
    // halves of one.
    EXPECT_NE(first.noEcr, second.noEcr);
}

TEST_F(FinancialTransferTest, AnEdiPieceMakesOneLineOnlyForASubscriber)
{
    kvb::FinancialTransfer transfer = ready();
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "0");
    // Without the subscription, piece E still goes through the transit account and gives two
    // lines.
    EXPECT_EQ(transfer.Lines(7, 3, 100, "E", "FONDS").size(), 2u);
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
    const std::vector<kvb::PostingLine> lines = transfer.Lines(7, 3, 100, "E", "FONDS");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colJl, "12");
    // The single line stays in the source journal and names the other bank's account directly,
    // with the object as its whole label and no "A 51300000" prefix.
    EXPECT_EQ(lines[0].numCpt, otherBank);
    EXPECT_EQ(lines[0].colCpt, "51300000");
    EXPECT_EQ(lines[0].noEcr, 3);
    EXPECT_EQ(lines[0].colLib, "FONDS");
    EXPECT_EQ(lines[0].colMt, "-100,00");
}

} // namespace
