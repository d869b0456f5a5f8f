// "Virement financier..." of the automatic entries, from its menu over the entry window: the
// transfer is posted at once, with the lines typed before it.
#include "core/records/prefs/prefs.h"
#include "entry/posting/printoffer.h"
#include "entry/ui/autoentries/dvrtbq.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DVrtBQTest : public kvbtest::AutoEntryTest {
protected:
    // The two journals and the amount of a transfer from journal 12 to journal 13.
    static void typeJournalsAndAmount(kvb::DVrtBQ& dialog)
    {
        type(dialog, 0, "12");
        EXPECT_EQ(dialog.Label2[0].text(), "51210000 - BANQUE CDC");
        type(dialog, 1, "13");
        type(dialog, 2, "250-");
        EXPECT_EQ(dialog.Text1[2].text(), "250,00");
    }
};

TEST_F(DVrtBQTest, ATransferIsPostedAtOnceAndItsLinesAreInTheBooks)
{
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Ecriture automatique");
        EXPECT_TRUE(dialog.Command1[3].isEnabled());
        typeJournalsAndAmount(dialog);
        EXPECT_EQ(dialog.Label4[0].text(), "-250,00");
        EXPECT_EQ(dialog.Label4[1].text(), "250,00");
        type(dialog, 3, "b12");
        EXPECT_EQ(dialog.Text1[3].text(), "B0000012");
        type(dialog, 4, "FONDS");
        dialog.Command1[1].click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(window->Model().Grid().lines.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMCPT=?", {transit}), 2);
    EXPECT_EQ(number("SELECT SUM(MT) FROM ECR WHERE NUMCPT=?", {transit}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMCPT=? AND PIECE='B0000012' AND LIBELLE='A 51300000 - FONDS'",
                     {transit}),
              1);
}

// "Couvertures des fonds..." shows the simulation of the journals and amount typed; "Virer" takes its
// amount to transfer, and "*" in the amount takes it without showing it.
TEST_F(DVrtBQTest, TheFundsCoverageSimulationGivesTheAmountToTransfer)
{
    struct Call {
        QString source, destination;
        double amount;
        bool show;
    };
    std::vector<Call> calls;
    kvb::FundsCoverageSimulator() = [&calls](const QString& source, const QString& destination, double amount, bool show) {
        calls.push_back({source, destination, amount, show});
        return kvb::CoverageAnswer{show, 1234.5};
    };
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        shown = true;
        typeJournalsAndAmount(dialog);
        dialog.Command1[3].click();
        EXPECT_EQ(dialog.Text1[2].text(), "1 234,50");
        EXPECT_EQ(dialog.Label4[1].text(), "1 234,50");
        EXPECT_TRUE(dialog.Text1[3].hasFocus()) << "the first empty field";
        type(dialog, 2, "*");
        EXPECT_EQ(dialog.Text1[2].text(), "1 234,50");
        dialog.Command1[2].click();
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    kvb::FundsCoverageSimulator() = nullptr;
    ASSERT_TRUE(shown);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].source, "12");
    EXPECT_EQ(calls[0].destination, "13");
    EXPECT_EQ(calls[0].amount, 250);
    EXPECT_TRUE(calls[0].show);
    EXPECT_FALSE(calls[1].show) << "\"*\" only computes";
}

// The lines waiting in the grid are posted first when asked, without the offer to print their
// receipts: the simulation is what the user is about.
TEST_F(DVrtBQTest, TheLinesPostedBeforeTheSimulationOfferNoPrint)
{
    int offers = 0;
    kvb::InstallPrintOfferAfterPosting([&offers] { ++offers; });
    kvb::FundsCoverageSimulator() = [](const QString&, const QString&, double, bool) { return kvb::CoverageAnswer{false, 0}; };
    window->Model().Hooks().paymentDetails = [](kvb::PostingLine&, const QString&, QString&) { return true; };
    for (const char* text : {"12", "4110-123", "20", "R", "REGLEMENT DUPONT"})
        keys(text);
    ASSERT_FALSE(window->Model().Grid().lines.empty());
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        typeJournalsAndAmount(dialog);
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Il y a des écritures en attente dans le brouillard");
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
        dialog.Command1[3].click();
        dialog.Command1[2].click();
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    kvb::FundsCoverageSimulator() = nullptr;
    kvb::InstallPrintOfferAfterPosting(nullptr);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMCPT=? AND PIECE LIKE 'R*'", {client}), 1) << "the receipt posted";
    EXPECT_EQ(offers, 0);
}

// Each journal shows its tasks beside its name.
TEST_F(DVrtBQTest, EachJournalShowsItsTasks)
{
    db.Execute("INSERT INTO TACHES (NUMLIEN, CLO) VALUES (?, 0)", {otherBank});
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        typeJournalsAndAmount(dialog);
        EXPECT_TRUE(dialog.lTaches[0].text().isEmpty());
        EXPECT_FALSE(dialog.lTaches[1].text().isEmpty());
        EXPECT_TRUE(dialog.lTaches[1].isVisibleTo(&dialog));
        dialog.InversionJL();
        EXPECT_FALSE(dialog.lTaches[0].text().isEmpty()) << "the alert goes with its journal";
        EXPECT_TRUE(dialog.lTaches[1].text().isEmpty());
        dialog.Command1[2].click();
        EXPECT_TRUE(dialog.lTaches[0].text().isEmpty());
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
}

TEST_F(DVrtBQTest, AChequeWithoutThePaymentDetailsDialogIsNotConfirmed)
{
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        typeJournalsAndAmount(dialog);
        type(dialog, 3, "L");
        EXPECT_EQ(dialog.Text1[3].text(), "");
        type(dialog, 4, "FONDS");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La pièce doit commencer par 'V', 'L', 'B', 'P' ou 'E' !");
        dialog.Command1[1].click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Text1[3].hasFocus());
        // Esc with filled fields empties them; a second Esc closes the dialog.
        QTest::keyClick(&dialog.Text1[4], Qt::Key_Escape);
        EXPECT_EQ(dialog.Text1[0].text(), "");
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog.Text1[0], Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

TEST_F(DVrtBQTest, AnEdiTransferIsKeyedAfterTheGridsRenumberedEdiLines)
{
    // A payment typed in the grid whose piece became "E" without the grid renumbering its bands:
    // it still carries its ordinary number.
    dialogs.AnswerMsgBox(platform::ui::vbYes, "devient débiteur de 40€. Confirmez-vous l'opération ?");
    for (const char* text : {"12", "4110-123", "40-", "MUT12", "VIREMENT MARTIN"})
        keys(text);
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.2");
    db.Execute("INSERT INTO VRTVALID (NOEDI, PIECE) VALUES (41, 'E')");
    kvb::PostingLine& typed = window->Model().Line(0);
    const qint32 ordinary = typed.noEcr;
    typed.colPiece = "E";
    typed.sBQ = "CAV\t30002\t00550\t0000157841Z\t25\tCREDIT LYONNAIS\tPARIS\tM. MARTIN\t1\t"
                "FR7630002005500000157841Z25\tCRLYFRPP\tFRANCE\t0";
    window->Model().Hooks().paymentDetails = [](kvb::PostingLine&, const QString&, QString&) { return true; };
    kvbtest::WhenShownModal<kvb::DVrtBQ>([&](kvb::DVrtBQ& dialog) {
        typeJournalsAndAmount(dialog);
        type(dialog, 3, "E");
        EXPECT_EQ(dialog.Text1[3].text(), "E");
        type(dialog, 4, "FONDS");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    // The grid's line took the first number of the held band, the transfer the next one.
    const QString held = "SELECT COUNT(*) FROM ECR WHERE NOECR=? AND AVANCE=2 AND PIECE='E' AND NUMCPT=?";
    EXPECT_EQ(number(held, {800001, client}), 1);
    EXPECT_EQ(number(held, {800002, otherBank}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=?", {ordinary + 1}), 0);
}

TEST_F(DVrtBQTest, AMissingTransitAccountKeepsTheDialogClosed)
{
    db.Execute("DELETE FROM CPT WHERE NUM=?", {transit});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte 58000000 'Virements de fonds' n'existe pas !");
    ASSERT_TRUE(commands.Run("MenuMakro", 4));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

} // namespace
