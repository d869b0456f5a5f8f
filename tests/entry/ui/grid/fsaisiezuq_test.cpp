// The entry menu items in the ZUQ edition, and an operation typed and posted there.
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "entry/grid/paymentdetailsdialog.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "entry/ui/grid/fsaisiezuq.h"
#include "platform/ui/windows/forms.h"
#include "tests/accounts/ui/search/dfindcptshown.h"
#include "tests/entry/grid/entrygridfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FSaisieZuqTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        area.show();
        kvb::entry::RegisterMenuCommands(commands, [this] { return &area; });
    }

    void TearDown() override
    {
        if (auto* zuq = platform::ui::FindForm<kvb::FSaisieZUQ>())
            zuq->Unload();
        if (kvb::FSaisie* window = kvb::entry::OpenFSaisie())
            window->Unload();
        EntryGridTest::TearDown();
    }

    void type(kvb::FSaisieZUQ& window, int box, const QString& text)
    {
        window.Text1[size_t(box)]->setFocus();
        window.Text1[size_t(box)]->setText(text);
        QTest::keyClick(window.Text1[size_t(box)], Qt::Key_Return);
    }

    // The ZUQ edition's window, opened from the accounting menu.
    kvb::FSaisieZUQ* openZuq()
    {
        kvb::WriteProgramParam("EDITION_ZUQ", "1");
        return commands.Run("MenuCompta", 1) ? platform::ui::FindForm<kvb::FSaisieZUQ>() : nullptr;
    }

    // Types text into the grid's floating editor and presses Enter.
    static void cell(kvb::FSaisieZUQ& window, const QString& text)
    {
        window.Text2->setText(text);
        QTest::keyClick(window.Text2, Qt::Key_Return);
    }

    // Books in francs: "E" marks an amount typed in euros.
    void booksInFrancs()
    {
        kvb::Settings().OtherCurrencyLetter = QStringLiteral("E");
        kvb::Settings().CounterValueRate = 6.55957;
    }

    QMdiArea area;
    kvb::MenuCommands commands;
};

TEST_F(FSaisieZuqTest, WithTheEditionOnAnOperationIsTypedAndPostedAsOneRow)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    EXPECT_EQ(kvb::entry::OpenFSaisie(), nullptr);
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QString("Saisie des écritures"));
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture courante - Ecr. n° 1"));
    type(*window, 0, "4110-123");
    EXPECT_EQ(window->Text1[0]->text(), QString("4110-000123"));
    type(*window, 1, "70610000");
    type(*window, 2, " 12 ");
    EXPECT_EQ(window->Text1[2]->text(), QString("12"));
    type(*window, 3, "HONORAIRES DUPONT");
    type(*window, 4, "100");
    EXPECT_EQ(window->Text1[4]->text(), QString("100,00"));
    window->Command1[0]->click();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND AVANCE=0 AND NUMJRL=? AND NUMCPT=? AND MT=100 "
                     "AND PIECE='12' AND LIBELLE='HONORAIRES DUPONT'",
                     {client, fees}),
              1);
    EXPECT_EQ(balance(client), -100);
    EXPECT_EQ(balance(fees), 100);
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture courante - Ecr. n° 2 - Précédente : 1"));
    EXPECT_TRUE(window->Text1[0]->text().isEmpty());
}

TEST_F(FSaisieZuqTest, TheAccountsBalanceShownKeepsItsCents)
{
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    const struct {
        double credit, debit;
        const char* shown;
    } cases[] = {{100.55, 0.3, "100,25"}, {0, 123.45, "-123,45"}, {0.5, 0, "0,50"}};
    for (const auto& c : cases) {
        db.Execute("UPDATE CPT SET CREDIT=?, DEBIT=? WHERE CLASSE='4110' AND NCPT='000123'", {c.credit, c.debit});
        type(*window, 0, "4110-123");
        EXPECT_EQ(window->LSolde[0]->text(), QString::fromLatin1(c.shown)) << c.shown;
    }
}

TEST_F(FSaisieZuqTest, ABoxRefusedAtPostingWritesNothing)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    type(*window, 0, "4110-123");
    type(*window, 1, "70610000");
    window->Text1[2]->setText("V1X");
    window->Text1[3]->setText("LIBELLE");
    window->Text1[4]->setText("abc");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La pièce ne peut commencer par 'L' ou 'V' que s'il s'agit d'un chèque !");
    window->Command1[0]->click();
    window->Text1[2]->setText("12");
    window->Command1[0]->click(); // the amount reads as nothing: emptied without a message
    EXPECT_TRUE(window->Text1[4]->text().isEmpty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

TEST_F(FSaisieZuqTest, ThePanelLabelExpandsItsCodeAndKeepsTheOtherCurrencyHead)
{
    db.Execute("INSERT INTO LIBAUTO (CODELIB, LIB) VALUES ('HON', 'HONORAIRES')");
    booksInFrancs();
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    db.Execute("UPDATE CPT SET DEBIT=250 WHERE NUM=?", {client});
    type(*window, 0, "4110-123");
    type(*window, 1, "70610000");
    type(*window, 2, "12");
    // A code and "*": the automatic label, the box kept open for the rest.
    type(*window, 3, "HON*");
    EXPECT_EQ(window->Text1[3]->text().trimmed(), QString("HONORAIRES"));
    type(*window, 3, "HONORAIRES DUPONT");
    // "*" settles the debit account's balance shown.
    type(*window, 4, "*");
    EXPECT_EQ(window->Text1[4]->text(), QString("250,00"));
    type(*window, 4, "1000E");
    EXPECT_EQ(window->Text1[4]->text(), QString("6 559,57"));
    EXPECT_EQ(window->Text1[3]->text(), QString("E1 000,00/HONORAIRES DUPONT"));
    type(*window, 3, "E1 000,00/DUPONT");
    EXPECT_EQ(window->Text1[3]->text(), QString("E1 000,00/DUPONT"));
}

TEST_F(FSaisieZuqTest, AMultipleOperationIsTypedInTheGridAndPostedLineByLine)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    db.Execute("INSERT INTO OPPO (NUMCPT, [DATE], MOTIF, MT) VALUES (?, ?, 'SAISIE', 500)", {bank, QDate(2026, 1, 5)});
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    window->Command1[2]->click();
    ASSERT_TRUE(window->GridShown());
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture multiple - Ecr. n° 1"));
    for (const char* text : {"51210000", "4110-123", "12", "ENCAISSEMENTS", "300"})
        cell(*window, text);
    EXPECT_EQ(window->GridRow(), 2);
    cell(*window, "");         // no debit account on the second line: its credit side then
    cell(*window, "4110-124");
    cell(*window, "ENCAISSEMENT DURAND");
    cell(*window, "50");
    EXPECT_EQ(window->Grid().Text(2, kvb::zuqcol::Amount), QString("50,00"));
    EXPECT_EQ(window->lTotEcr->text(), QString("350,00"));
    EXPECT_EQ(window->lCpt[0]->text(), QString("BANQUE CDC 51210000"));
    EXPECT_TRUE(window->lOppo[0]->text().startsWith("Opp : ")) << window->lOppo[0]->text().toStdString();
    EXPECT_TRUE(window->lOppo[0]->text().contains("SAISIE"));
    EXPECT_TRUE(window->lOppo[1]->text().isEmpty()) << "no opposition on the client";
    EXPECT_EQ(window->GridRow(), 3);
    window->Command1[0]->click();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMJRL=? AND NUMCPT=? AND MT=300 AND PIECE='12'",
                     {bank, client}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMJRL=? AND NUMCPT=? AND MT=50 AND PIECE='12' "
                     "AND LIBELLE='ENCAISSEMENT DURAND'",
                     {bank, client2}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>0"), 2);
    EXPECT_EQ(balance(bank), -350);
    EXPECT_EQ(balance(client2), 50);
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture multiple - Ecr. n° 2 - Précédente : 1"));
    EXPECT_EQ(window->Grid().Rows(), 2);
}

// "4110-N" opens the window of a new account of the class; the account it answers with fills
// the box that asked for it.
TEST_F(FSaisieZuqTest, ANewAccountOfAClassAnswersTheBoxThatAskedForIt)
{
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    kvb::AllFCptLoad(&area);
    type(*window, 0, "4110-n");
    EXPECT_EQ(window->Text1[0]->text(), QString("4110"));
    EXPECT_EQ(window->focusWidget(), window->Text1[1]) << "the box is accepted while the account is created";
    const bool opened = std::any_of(kvb::aFCpt().begin(), kvb::aFCpt().end(),
                                    [](kvb::FCpt* account) { return account != nullptr && account->isVisible(); });
    EXPECT_TRUE(opened);
    window->command("CPT=4110-000124");
    EXPECT_EQ(window->Text1[0]->text(), QString("4110-000124"));
    EXPECT_EQ(window->Operation().debit, client2);
    EXPECT_EQ(window->focusWidget(), window->Text1[1]);

    // "Nouveau..." of the search: the typed text stays, the box accepted, for the new account.
    kvbtest::WhenDFindCptShown([](kvb::DFindCpt& dialog) { dialog.Command2->click(); });
    type(*window, 1, "4110-");
    EXPECT_EQ(window->Text1[1]->text(), QString("4110-"));
    EXPECT_EQ(window->focusWidget(), window->Text1[2]);
    window->command("CPT=4110-000124");
    EXPECT_EQ(window->Operation().credit, client2);
    kvb::UnloadAllFCpt();
}

// A collective account typed in the grid opens the search over its class.
TEST_F(FSaisieZuqTest, ACollectiveInTheGridIsSearchedAgainOverItsClass)
{
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    window->Command1[2]->click();
    QString searched;
    kvbtest::WhenDFindCptShown([&searched](kvb::DFindCpt& dialog) {
        searched = dialog.Text1->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.SSDBGrid1, &enter);
    });
    window->Text2->setText("41100000");
    QTest::keyClick(window->Text2, Qt::Key_Return);
    EXPECT_EQ(searched, QString("4110-"));
    EXPECT_EQ(window->Grid().Num(1, kvb::zuqcol::Debit), client);
    EXPECT_EQ(window->Grid().Text(1, kvb::zuqcol::Debit), QString("4110-000123"));
}

// An analytic amount of a line taken back to nothing removes the line after it.
TEST_F(FSaisieZuqTest, AnAnalyticAmountTakenToNothingRemovesTheNextLine)
{
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    window->Command1[2]->click();
    for (const char* text : {"51210000", "4110-123", "12", "ENCAISSEMENTS", "300", "", "4110-124", "DURAND", "50"})
        cell(*window, text);
    ASSERT_EQ(window->Grid().Rows(), 4);
    window->EditCell(1, kvb::zuqcol::Analytic);
    cell(*window, "12");
    EXPECT_EQ(window->Grid().Rows(), 4) << "an amount that is not nothing";
    window->EditCell(1, kvb::zuqcol::Analytic);
    cell(*window, "0");
    EXPECT_EQ(window->Grid().Rows(), 3);
    EXPECT_TRUE(window->Grid().Text(2, kvb::zuqcol::Credit).isEmpty()) << "the DURAND line is gone";
}

// An entry begun in the other currency: its first amount converted, its label headed with the
// amount typed, and a later line's amount refused in the books' currency.
TEST_F(FSaisieZuqTest, AGridEntryBegunInTheOtherCurrencyStaysInIt)
{
    booksInFrancs();
    kvb::FSaisieZUQ* window = openZuq();
    ASSERT_NE(window, nullptr);
    window->Command1[2]->click();
    kvbtest::DialogScript dialogs;
    for (const char* text : {"51210000", "4110-123", "12", "ENCAISSEMENTS", "100E"})
        cell(*window, text);
    EXPECT_EQ(window->Grid().Text(1, kvb::zuqcol::Amount), QString("655,96"));
    EXPECT_EQ(window->Grid().Text(1, kvb::zuqcol::Label), QString("E100,00/ENCAISSEMENTS"));
    cell(*window, "");
    cell(*window, "4110-124");
    cell(*window, "ENCAISSEMENT DURAND");
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Toute l'écriture doit être saisie dans la même devise !"));
    cell(*window, "50");
    EXPECT_TRUE(window->Grid().Text(2, kvb::zuqcol::Amount).isEmpty());
}

// The cheques portfolio prints receipts: its journal row with its printer and chequebook, and the
// receipt layout in the data folder's LCR folder.
class FSaisieZuqReceiptTest : public FSaisieZuqTest {
protected:
    void SetUp() override
    {
        FSaisieZuqTest::SetUp();
        kvb::WriteProgramParam("EDITION_ZUQ", "1");
        kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "511200");
        kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
        portfolio = addAccount("", "511200", "CHEQUES EN PORTEFEUILLE");
        db.Execute("UPDATE CPT SET JL='11', NOMIMP='RECUS', DERNLC='41' WHERE NUM=?", {portfolio});
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT', JFC_ADRESSE='1 RUE HAUTE', JFC_CODPOST='41000', "
                   "JFC_VILLE='BLOIS' WHERE NUM=?",
                   {client});
        const QString layouts = platform::MapPath(kvb::GetDataFolder() + "LCR\\");
        QDir().mkpath(layouts);
        QFile layout(layouts + "RC.TXT");
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        ASSERT_TRUE(commands.Run("MenuCompta", 1));
        window = platform::ui::FindForm<kvb::FSaisieZUQ>();
        ASSERT_NE(window, nullptr);
    }

    qint32 portfolio = 0;
    kvb::FSaisieZUQ* window = nullptr;
};

TEST_F(FSaisieZuqReceiptTest, ABareReceiptIsPostedWithItsReceiptAndItsCheque)
{
    type(*window, 0, "511200");
    type(*window, 1, "4110-123");
    type(*window, 2, "r");
    EXPECT_EQ(window->Text1[2]->text(), QString("R"));
    EXPECT_EQ(window->Payment().payee, QString("M. DUPONT"));
    type(*window, 3, "REGLEMENT DUPONT");
    type(*window, 4, "250");
    window->Command1[0]->click();

    const qint32 row = qint32(number("SELECT NUM FROM ECR WHERE NOECR=1 AND PIECE='R' AND NUMJRL=? AND NUMCPT=?",
                                     {portfolio, client}));
    ASSERT_GT(row, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE NOECR=1 AND NUMJRL=? AND LCR='R' AND ADR1='M. DUPONT' "
                     "AND ADR2='1 RUE HAUTE' AND ADR5='41000 BLOIS'",
                     {portfolio}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE WHERE NUMECR=? AND TIREUR='M. DUPONT' AND EURO=0 AND MT=250 "
                     "AND MTF=250",
                     {row}),
              1);
    EXPECT_EQ(balance(client), 250);
}

// A bare receipt asks its payment details in the details dialog: what it gives is written in the
// receipt and the cheque; given up, the piece is refused.
TEST_F(FSaisieZuqReceiptTest, ABareReceiptAsksItsPaymentDetails)
{
    int asked = 0;
    bool accept = false;
    kvb::InstallPaymentDetailsDialog([&](kvb::PostingLine& line, const QString& layout, QString&, const kvb::PaymentDetailsPlace&) {
        ++asked;
        EXPECT_EQ(layout, QString("RC.TXT"));
        EXPECT_EQ(line.sAdr[0], QString("M. DUPONT"));
        line.sMode = "CHEQUE";
        line.sChqNo[1] = "7654321";
        line.sChqDate[1] = "15/03/2026";
        line.sChqEtab[1] = "CIC";
        return accept ? 1 : 0;
    });
    type(*window, 0, "511200");
    type(*window, 1, "4110-123");
    type(*window, 2, "R");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->focusWidget(), window->Text1[2]) << "given up: the piece stays to type";
    accept = true;
    type(*window, 2, "R");
    EXPECT_EQ(asked, 2);
    type(*window, 3, "REGLEMENT DUPONT");
    type(*window, 4, "250");
    window->Command1[0]->click();
    kvb::InstallPaymentDetailsDialog(nullptr);

    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE NOECR=1 AND LCR='R' AND MODE='CHEQUE' AND NOCHEQUE='7654321' "
                     "AND DATETIRE='15/03/2026' AND ETABTIRE='CIC' AND ADR1='M. DUPONT'"),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE WHERE NOCHEQUE='7654321' AND TIRE='CIC' AND MT=250"), 1);
}

TEST_F(FSaisieZuqReceiptTest, TheNextReceiptNumberAndTheRefusalsOfABarePiece)
{
    type(*window, 0, "511200");
    type(*window, 1, "4110-123");
    type(*window, 2, "R*");
    EXPECT_EQ(window->Text1[2]->text(), QString("R000042"));

    // A cheque drawn on the bank without a printer for its chequebook.
    type(*window, 0, "4110-123");
    type(*window, 1, "51210000");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'imprimante dédiée aux chèques n'est pas définie dans le compte 512100 !");
    type(*window, 2, "L");

    // A cheque debited on the bank is a cancelling entry: it must name the cheque it cancels.
    type(*window, 0, "51210000");
    type(*window, 1, "4110-123");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "S'agit-il bien d'une écriture d'annulation ?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "En cas d'annulation, la pièce ne peut être 'L' ou 'V' seul.");
    type(*window, 2, "L");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "S'agit-il bien d'une écriture d'annulation ?");
    type(*window, 2, "L77");
    EXPECT_EQ(window->Text1[2]->text(), QString("L000077"));
}

TEST_F(FSaisieZuqReceiptTest, AReceiptInTheGridWritesOneReceiptAndAChequePerLine)
{
    window->Command1[2]->click();
    for (const char* text : {"511200", "4110-123", "R", "REMISE", "300"})
        cell(*window, text);
    EXPECT_EQ(window->Payment().mode, QString("CHEQUE"));
    cell(*window, "");
    cell(*window, "4110-124");
    cell(*window, "REMISE DURAND");
    cell(*window, "50");
    window->Command1[0]->click();

    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND PIECE='R'"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE NOECR=1 AND LCR='R' AND MODE='CHEQUE' AND ADR1='M. DUPONT'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE, ECR WHERE CHEQUE.NUMECR=ECR.NUM AND ECR.NOECR=1"), 2);
    EXPECT_DOUBLE_EQ(number("SELECT SUM(MTF) FROM CHEQUE"), 350);
}

TEST_F(FSaisieZuqTest, WithTheEditionOffTheOrdinaryEntryWindowOpens)
{
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    EXPECT_NE(kvb::entry::OpenFSaisie(), nullptr);
    EXPECT_EQ(platform::ui::FindForm<kvb::FSaisieZUQ>(), nullptr);
}

} // namespace
