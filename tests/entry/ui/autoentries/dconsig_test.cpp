// "Consignation..." of the automatic entries, from its menu over the entry window: in the new-DO
// regime with CDCNet-EDI the order and the journal-41 move are written at once; without EDI its
// four lines wait in the grid.
#include "accounts/accountlist/accountlistflags.h"
#include "core/settings/uppercaseentry.h"
#include "entry/ui/autoentries/dconsig.h"
#include "tests/entry/deposit/depositfixture.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test registers what the user does in the dialog, then opens it from the menu. The client
// starts with a balance of 1 500,00 and the 4119 account with 800,00, the figures behind the sums
// checked below.
class DConsigTest : public kvbtest::DepositOffice<kvbtest::AutoEntryTest> {
protected:
    void SetUp() override
    {
        // The base comes first because newDo and case4119, used by the updates below, get their
        // account numbers there.
        DepositOffice::SetUp();
        // The new DO's bank details complete, as CDCNet-EDI needs them.
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00001234567', BQ_CLE='89' WHERE NUM=?", {newDo});
        db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {case4119});
    }

    // DUPONT consigns 300,00 with a reason, then "Ok et fin".
    void consign()
    {
        // Registered before the command runs, because the command returns only once the modal
        // dialog is closed.
        kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
            type(dialog, 0, "4110-000123");
            EXPECT_EQ(dialog.Model().client.num, client);
            EXPECT_EQ(dialog.Text1[1].text(), "4119-000777") << "linked by its title";
            EXPECT_EQ(dialog.Label2[1].text(), "DUPONT");
            type(dialog, 4, "300");
            EXPECT_EQ(dialog.Text1[4].text(), "300,00");
            // Both balances are shown as they will be after the move: 1500 - 300 = 1200 for the
            // client and 800 + 300 = 1100 for the 4119 account.
            EXPECT_EQ(dialog.Label4[0].text(), "1 200,00");
            EXPECT_EQ(dialog.Label4[1].text(), "1 100,00");
            type(dialog, 5, "DECISION");
            // Command1[1] validates and closes, Command1[2] leaves without writing, and
            // Command1[0] validates and goes on to the next ticked account.
            dialog.Command1[1].click();
            EXPECT_FALSE(dialog.isVisible());
        });
        ASSERT_TRUE(commands.Run("MenuMakro", 5));
    }
};

TEST_F(DConsigTest, WithEdiInTheNewDoRegimeTheOrderIsWrittenAtOnce)
{
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
    consign();
    EXPECT_TRUE(gridLines().isEmpty()) << "nothing goes through the draft";
    // The columns are joined into one text so that a single comparison covers the whole row. The
    // transfer row is found by AVANCE=2.
    EXPECT_EQ(text("SELECT NOECR & '|' & NUMJRL & '|' & NUMCPT & '|' & MT & '|' & LIBELLE FROM ECR WHERE AVANCE=2"),
              QString("800001|10|%1|-300|TRANSFERT DCN/DO 4110-000123 DUPONT").arg(newDo));
    // The order carries the same number, 800001, as its row in ECR, but its amount is positive
    // where the row holds -300.
    EXPECT_EQ(text("SELECT NOECR & '|' & MT & '|' & NUM4119 & '|' & IDAFF FROM VIREMENTS"),
              QString("800001|300|%1|F0000000000001").arg(case4119));
    // Both sides of the journal-41 move are already posted and centralised, which is why the
    // account balances at the end of the test have changed.
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE NUMJRL=41 AND AVANCE=0 AND CENTRALISE<>0", {}), 2);
    EXPECT_EQ(text("SELECT LIBELLE FROM ECR WHERE NUMJRL=41 AND NUMCPT=?", {case4119}),
              "DE 4110-000123 DUPONT - TRANSFERT DCN/DO - DECISION");
    // The reason is kept on the 4119 account as well as in the label of its row.
    EXPECT_EQ(text("SELECT MOTIF4119 FROM CPT WHERE NUM=?", {case4119}), "DECISION");
    EXPECT_DOUBLE_EQ(balance(client), 1200);
    EXPECT_DOUBLE_EQ(balance(case4119), 1100);
}

TEST_F(DConsigTest, WithoutEdiFourLinesWaitInTheGrid)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "0");
    // Read before the dialog runs, since the lines it adds take their numbers from this one
    // onwards.
    const qint32 first = window->Model().Grid().typing.noEcr;
    consign();
    const QString n = QString::number(first), n1 = QString::number(first + 1), n2 = QString::number(first + 2);
    // Pads a number with zeros to seven digits, so 12 gives "0000012".
    const auto seven = [](qint32 number) { return QString("%1").arg(number, 7, 10, QChar('0')); };
    // The two journal-41 lines share one entry number, while the two lines on 58000000 each take
    // their own because they belong to different journals. Each pair sums to zero.
    EXPECT_EQ(gridLines(), (QStringList{n + "|41|4110-000123|A 4119-DUPONT TRANSFERT DCN/DO - DECISION|-300,00",
                                        n + "|41|4119-000777|DE 4110-DUPONT TRANSFERT DCN/DO - DECISION|300,00",
                                        n1 + "|10|58000000|TRANSFERT DCN/DO DUPONT|-300,00",
                                        n2 + "|11|58000000|TRANSFERT DCN/DO DUPONT|300,00"}));
    // The piece is a letter followed by the line's own entry number: L on the line of -300,00, R
    // on the line of 300,00.
    EXPECT_EQ(window->Model().Grid().lines[2].colPiece, "L" + seven(first + 1));
    EXPECT_EQ(window->Model().Grid().lines[3].colPiece, "R" + seven(first + 2));
    EXPECT_EQ(count("SELECT NUM FROM VIREMENTS", {}), 0);
    EXPECT_DOUBLE_EQ(balance(client), 1500) << "posted later from the grid";
}

TEST_F(DConsigTest, AClientOfClass4119IsRefusedAndEscDoesNotCancel)
{
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        // The answer has to be queued before the key that raises the message box.
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte ne peut être de classe 4119 !");
        type(dialog, 0, "4119-000777");
        // A refused account leaves no client in the model.
        EXPECT_EQ(dialog.Model().client.num, 0);
        // A class code alone is not searched: it is completed with its dash and the field waits
        // for the number.
        type(dialog, 0, "4110");
        EXPECT_EQ(dialog.Text1[0].text(), "4110-");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
    EXPECT_EQ(count("SELECT NUM FROM ECR", {}), 0);
}

TEST_F(DConsigTest, TheOwnersLotListAndTheCaseClosingBoxTakeTheirPlaceInTheKeys)
{
    const qint32 owner = addAccount("4112", "000200", "MARTIN");
    // The owner and the 4119 account created next carry the same AFF value, AFF-20.
    db.Execute("UPDATE CPT SET CREDIT=900, AFF='AFF-20' WHERE NUM=?", {owner});
    const qint32 ownerCase = addAccount("4119", "000888", "MARTIN");
    db.Execute("UPDATE CPT SET CREDIT=100, AFF='AFF-20', JFC_PAYS='F0000000000002' WHERE NUM=?", {ownerCase});
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4112-000200");
        // The lot list is shown for this client of class 4112, so the key order has one stop more
        // between Text1[0] and Text1[1].
        ASSERT_TRUE(dialog.ColNoLF->isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.ColNoLF) << "the lot list comes after the client";
        QTest::keyClick(dialog.ColNoLF, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), &dialog.Text1[1]);
        // Going back from the 4119 field must stop at the lot list too, not jump over it to the
        // client.
        QTest::keyClick(&dialog.Text1[1], Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(dialog.focusWidget(), dialog.ColNoLF);
        // On the list, Escape steps back to the client field; it does not close the dialog.
        QTest::keyClick(dialog.ColNoLF, Qt::Key_Escape);
        EXPECT_EQ(dialog.focusWidget(), &dialog.Text1[0]);
        EXPECT_TRUE(dialog.isVisible()) << "Escape never cancels";
        dialog.ColNoLF->setFocus();
        QTest::keyClick(dialog.ColNoLF, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), &dialog.Text1[1]);

        // From the case-closing box, Tab and Enter go to the reason.
        dialog.CheckCloAff->setEnabled(true);
        // The box was enabled by hand because no amount has been typed, and a disabled widget
        // cannot take the focus. The focus is set again on each pass since the key before moved it
        // away.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            dialog.CheckCloAff->setFocus();
            QTest::keyClick(dialog.CheckCloAff, key);
            EXPECT_EQ(dialog.focusWidget(), &dialog.Text1[5]) << key;
        }
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
}

TEST_F(DConsigTest, TheClientShowsItsTaskAlertAndTheReasonFollowsTheCapitalsChoice)
{
    // The task is inserted with CLO at 0, and the alert shows the count in brackets.
    db.Execute("INSERT INTO TACHES (NUMLIEN, LIB, CLO) VALUES (?, 'RAPPELER', 0)", {client});
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4110-000123");
        EXPECT_EQ(dialog.lTaches->text(), "Tâche (1)");
        // The capitals choice is global, so it is switched on just for typing the reason and off
        // again before anything else is checked.
        kvb::SetUpperCaseEntry(true);
        dialog.Text1[5].clear();
        QTest::keyClicks(&dialog.Text1[5], "decision");
        kvb::SetUpperCaseEntry(false);
        EXPECT_EQ(dialog.Text1[5].text(), "DECISION");
        // The DO journal follows the reference as it is typed, before the field is left.
        EXPECT_EQ(dialog.Text1[6].text(), "14");
        dialog.Text1[2].selectAll();
        // No Enter follows, so the reference is read while the field still has the focus. Going
        // from a reference in F to one in A changes the journal from 14 to 11.
        QTest::keyClicks(&dialog.Text1[2], "A2000000000009");
        EXPECT_EQ(dialog.Model().reference, "A2000000000009");
        EXPECT_EQ(dialog.Text1[6].text(), "11");
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
}

TEST_F(DConsigTest, BackFromTheAccountWindowTheCompletedReferenceIsReadAgain)
{
    // The account's reference is emptied first, so that the dialog opens on a 4119 account with
    // nothing to show in Text1[2].
    db.Execute("UPDATE CPT SET JFC_PAYS='' WHERE NUM=?", {case4119});
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4110-000123");
        ASSERT_EQ(dialog.Model().deposit.num, case4119);
        EXPECT_EQ(dialog.Text1[2].text(), "");
        // What the user types in the 4119 account's window, then the dialog active again.
        db.Execute("UPDATE CPT SET JFC_PAYS='F0000000000002' WHERE NUM=?", {case4119});
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        // The activation event is sent by hand, so the check does not depend on the window system
        // delivering one.
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(&dialog, &activation);
        QApplication::processEvents();
        EXPECT_EQ(dialog.Text1[2].text(), "F0000000000002");
        // The field and the model are checked apart, since showing the new reference would not be
        // enough if the model kept the empty one.
        EXPECT_EQ(dialog.Model().reference, "F0000000000002");
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
}

TEST_F(DConsigTest, EmptyingTheCaseWithoutEdiClosesItWithTheInterestLine)
{
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "65"); // no such journal: a manual receipt
    // The current user is shared by the tests, so this right is set back to 0 on the last line.
    kvb::CurrentUser().COMPTA7 = 1;
    const qint32 first = window->Model().Grid().typing.noEcr;
    // Declared outside the callback so that the script lives until the command has returned. The
    // two answers come back in the closing line: 123,45 as its amount and RM12 as its piece.
    kvbtest::QuestionScript questions;
    questions.Answer(10, 1, {{"Text1(20)", "123,45"}}).Answer(36, 1, {{"Text1(64)", "RM12"}});
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4110-000123");
        // A negative amount takes money back from the 4119 account. Half of its 800,00 leaves a
        // balance, so closing the case is not offered.
        type(dialog, 4, "-400");
        EXPECT_FALSE(dialog.CheckCloAff->isEnabled()) << "a part only";
        // Taking out the whole 800,00 empties the account, which both enables the box and ticks
        // it.
        type(dialog, 4, "-800");
        EXPECT_TRUE(dialog.CheckCloAff->isEnabled());
        EXPECT_TRUE(dialog.CheckCloAff->isChecked());
        // Unticked, "Ok" asks about settling without closing; No keeps the dialog.
        dialog.CheckCloAff->setChecked(false);
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment solder cette affaire à la CDC sans la clôturer et, par "
                                                 "conséquent, sans en obtenir le calcul d'intéret ?");
        // With No as the answer nothing is written and the dialog stays open, so the box can be
        // ticked again and Ok pressed a second time.
        dialog.Command1[1].click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CheckCloAff->setChecked(true);
        dialog.Command1[1].click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
    const QStringList lines = gridLines();
    // Four lines for the withdrawal and one for the interest. The withdrawal uses the entry
    // numbers first to first + 2, so the interest line takes first + 3.
    ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[4], QString::number(first + 3) +
                            "|10|4110-000123|INTERETS VERSES POUR LE COMPTE DO F0000000000001 DUPONT|123,45");
    const kvb::PostingLine& closing = window->Model().Grid().lines[4];
    EXPECT_EQ(closing.colPiece, "RM12");
    // The kind and the link tie the line in the grid to the 4119 account being closed; the line
    // itself is on the client's account.
    EXPECT_EQ(closing.lAutoKind, kvb::autokind::ConsignationClosed);
    EXPECT_EQ(closing.lAutoLink, case4119);
    kvb::CurrentUser().COMPTA7 = 0;
}

TEST_F(DConsigTest, FromTheAccountListEachTickedClientIsConsignedWholeInTurn)
{
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "1");
    // Each client is given the same AFF value as its 4119 account, and a credit that becomes the
    // amount proposed for it.
    db.Execute("UPDATE CPT SET CREDIT=200, AFF='AFF-13' WHERE NUM=?", {client2});
    const qint32 durand4119 = addAccount("4119", "000778", "DURAND");
    db.Execute("UPDATE CPT SET JFC_PAYS='F0000000000002', AFF='AFF-13' WHERE NUM=?", {durand4119});
    const qint32 third = addAccount("4110", "000125", "MARTIN");
    db.Execute("UPDATE CPT SET CREDIT=300, AFF='AFF-14' WHERE NUM=?", {third});
    const qint32 martin4119 = addAccount("4119", "000779", "MARTIN");
    db.Execute("UPDATE CPT SET JFC_PAYS='F0000000000003', AFF='AFF-14' WHERE NUM=?", {martin4119});
    QList<qint32> ticked{client, client2, third};
    // These two callbacks stand for the ticked rows of the account list: one gives the next
    // account, or 0 when none is left, the other removes the one just handled.
    kvb::AccountListWindow().GetElem = [&ticked] { return ticked.isEmpty() ? qint32(0) : ticked.first(); };
    kvb::AccountListWindow().SupprimeElem = [&ticked] { ticked.removeFirst(); };
    kvb::SetListeAction(true);
    QStringList seen;
    kvbtest::WhenShownModal<kvb::DConsig>([&seen](kvb::DConsig& dialog) {
        for (int i = 0; i < 3 && dialog.isVisible(); ++i) {
            // The fields are noted before the click, because Command1[0] replaces them with those
            // of the next client. The loop stops after three passes even if the dialog is still
            // open.
            seen << dialog.Text1[0].text() + "|" + dialog.Text1[1].text() + "|" + dialog.Text1[4].text();
            dialog.Command1[0].click();
        }
        EXPECT_FALSE(dialog.isVisible()) << "closed after the last ticked account";
    });
    // The result is kept and asserted only after the clean-up, since a failing ASSERT leaves the
    // test at once.
    const bool ran = commands.Run("MenuMakro", 5);
    kvb::SetListeAction(false);
    // The callbacks hold a reference to the local list, so they must be removed before this
    // function ends.
    kvb::AccountListWindow() = {};
    ASSERT_TRUE(ran);
    // Nobody typed an amount: each client is proposed with its whole balance.
    EXPECT_EQ(seen, (QStringList{"4110-000123|4119-000777|1 500,00", "4110-000124|4119-000778|200,00",
                                 "4110-000125|4119-000779|300,00"}));
    EXPECT_TRUE(ticked.isEmpty());
    // Each client gets an order of its own, numbered in the sequence in which the accounts were
    // ticked.
    EXPECT_EQ(entryNumbers("SELECT NOECR FROM VIREMENTS ORDER BY NOECR", {}), (QList<int>{800001, 800002, 800003}));
    for (const qint32 num : {client, client2, third})
        EXPECT_DOUBLE_EQ(balance(num), 0) << num;
    // This account was opened without a balance, so its 300,00 comes wholly from the third client.
    EXPECT_DOUBLE_EQ(balance(martin4119), 300);
}

// A client search that finds nothing forgets the client chosen before: "Ok" then asks for one.
TEST_F(DConsigTest, ARefusedClientSearchForgetsTheEarlierClient)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "0");
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4110-000123");
        ASSERT_EQ(dialog.Model().client.num, client);
        type(dialog, 4, "300");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte n'existe pas  ou ne doit plus être utilisé !");
        type(dialog, 0, "4110-999999");
        // The amount of 300 typed earlier must not be consigned for a client who is no longer on
        // screen, so the number goes back to 0.
        EXPECT_EQ(dialog.Model().client.num, 0);
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez indiquez le client de l'écriture !");
        // Ok is pressed to prove that the client really is forgotten: it asks for one and leaves
        // the dialog open.
        dialog.Command1[1].click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
    EXPECT_TRUE(gridLines().isEmpty());
}

// The client's balance and the balance of a 4119 account typed directly keep the entries typed in
// advance apart, in their "Solde J+1"; a 4119 account linked from its client shows none.
TEST_F(DConsigTest, A4119TypedDirectlyShowsItsNextDayBalance)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "0");
    // The advance of 50 on the 4119 account gives 800 + 50 = 850,00 for the next day; the one of
    // -20 on the client below gives 1500 - 20 = 1 480,00.
    db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
               "VALUES (1, 41, ?, #03/20/2026#, '', 'AVANCE', 50, 9, 0, '')",
               {case4119});
    db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
               "VALUES (2, 41, ?, #03/20/2026#, '', 'AVANCE', -20, 9, 0, '')",
               {client});
    kvbtest::WhenShownModal<kvb::DConsig>([this](kvb::DConsig& dialog) {
        type(dialog, 0, "4110-000123");
        ASSERT_EQ(dialog.Model().deposit.num, case4119);
        EXPECT_EQ(dialog.Label4[0].text(), "1 500,00") << "the advance entries apart";
        EXPECT_TRUE(dialog.Label4[4].isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Label4[4].text(), "Solde J+1 : 1 480,00");
        // isVisibleTo asks whether the label itself is hidden within the dialog, whatever the
        // state of the dialog's own window.
        EXPECT_FALSE(dialog.Label4[5].isVisibleTo(&dialog)) << "linked from the client: no advance";
        // The same account typed in its own field, not reached through the client, now shows its
        // advance.
        type(dialog, 1, "4119-000777");
        ASSERT_EQ(dialog.Model().deposit.num, case4119);
        EXPECT_TRUE(dialog.Label4[5].isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Label4[5].text(), "Solde J+1 : 850,00");
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 5));
}

} // namespace
