// The payment-details window through the real entry window: a receipt line typed in the grid
// opens "Informations complémentaires" on the account's address, its checks refuse what is
// wrong, and the details accepted are those the posting saves in the LCR row.
#include "accounts/labels/expandlibauto.h"
#include "core/ui/forms/menus/statushelp.h"
#include "entry/grid/paymentdetailsdialog.h"
#include "entry/posting/printoffer.h"
#include "payments/details/form/paymentdetailsform.h"
#include "payments/ui/details/dlcr2.h"
#include "payments/ui/details/paymentdetailsentry.h"
#include "payments/ui/paymentmenucommands.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "tests/entry/ui/grid/fsaisiefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

using namespace kvb::dlcr2field;

class DLCR2Test : public kvbtest::FSaisieTest {
protected:
    void SetUp() override
    {
        // Installed at start-up, before any entry window opens.
        kvb::InstallPaymentDetailsWindow();
        FSaisieTest::SetUp();
        kvb::MenuCommands payments;
        kvb::payments::RegisterMenuCommands(payments);
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT Jean', JFC_ADRESSE='12 rue des Lilas', JFC_CODPOST='75011', "
                   "JFC_VILLE='PARIS' WHERE NUM=?",
                   {client});
        QFile layout(QStringLiteral(KVBTEST_LAYOUTS "/RC_ROOM.TXT"));
        ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
        makeFile(QStringLiteral("data/LCR/RC.TXT"), layout.readAll());
    }

    void TearDown() override
    {
        kvb::InstallPaymentDetailsDialog(nullptr);
        kvb::InstallPrintOfferAfterPosting(nullptr);
        FSaisieTest::TearDown();
    }

    // The receipt line of the client: journal, account, amount, then "R" opens the window.
    void typeReceipt(std::function<void(kvb::DLCR2&)> act)
    {
        keys("12");
        keys("4110-123");
        keys("150");
        kvbtest::WhenShownModal<kvb::DLCR2>(std::move(act));
        keys("R");
    }

    QString lcr(const QString& field)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + field + " FROM LCR");
        return rs.Eof() ? QStringLiteral("<none>") : platform::CStr(rs.Value(0));
    }
};

// The cheque of a receipt, filled so that "Ok" accepts it.
void fillCheque(kvb::DLCR2& window)
{
    window.Combo1->setCurrentIndex(1);
    window.Text1[RowNumber(0)].setText("4567");
    window.Text1[RowDate(0)].setText("15/03/2026");
    window.Text1[RowBank(0)].setText("LA POSTE");
    window.Text1[RowPayable(0)].setText("PARIS");
    window.Text1[RowAmount(0)].setText("150");
}

TEST_F(DLCR2Test, AReceiptTypedInTheGridOpensTheDetailsAndThePostingSavesThem)
{
    QString caption;
    QString name;
    QString town;
    bool commentShown = false;
    typeReceipt([&](kvb::DLCR2& window) {
        caption = window.windowTitle();
        name = window.Text1[Adr1].text();
        town = window.Text1[Adr1 + 4].text();
        commentShown = window.Text20->isVisible();
        fillCheque(window);
        window.Text20->setPlainText("PROVISION SUR FRAIS");
        window.Command1[0].click();
    });
    EXPECT_EQ(caption, QStringLiteral("Informations complémentaires - RECU"));
    EXPECT_EQ(name, QStringLiteral("M. DUPONT Jean"));
    EXPECT_EQ(town, QStringLiteral("75011 PARIS"));
    EXPECT_TRUE(commentShown) << "the layout prints comment lines";
    EXPECT_EQ(window->Model().Line(0).colPiece, QStringLiteral("R"));
    EXPECT_EQ(window->Model().Line(0).sChqNo[1], QStringLiteral("0004567"));

    keys("REGLEMENT");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?")
        .AnswerMsgBox(platform::ui::vbNo, "Voulez vous imprimer les reçus et/ou lettres-chèques ?");
    QTest::keyClick(window, Qt::Key_F8);
    EXPECT_EQ(lcr("ADR1"), QStringLiteral("M. DUPONT Jean"));
    EXPECT_EQ(lcr("MODE"), QStringLiteral("CHEQUE"));
    EXPECT_EQ(lcr("NOCHEQUE"), QStringLiteral("0004567"));
    EXPECT_EQ(lcr("ETABTIRE"), QStringLiteral("LA POSTE"));
    EXPECT_TRUE(lcr("REM12345").startsWith(QStringLiteral("PROVISION SUR FRAIS"))) << qPrintable(lcr("REM12345"));
}

TEST_F(DLCR2Test, OkRefusesAWrongFieldThenAWrongTotalAndCancelEmptiesThePiece)
{
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le numéro de chèque est obligatoire !"))
        .AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Le total des chèques est de 100,00 EUR, alors que le montant"));
    bool stayedOpen = false;
    typeReceipt([&](kvb::DLCR2& window) {
        window.Combo1->setCurrentIndex(1);
        window.Text1[RowDate(0)].setText("15/03/2026");
        window.Text1[RowBank(0)].setText("LA POSTE");
        window.Text1[RowPayable(0)].setText("PARIS");
        window.Text1[RowAmount(0)].setText("100");
        window.Command1[0].click();
        window.Text1[RowNumber(0)].setText("12");
        window.Command1[0].click();
        stayedOpen = window.isVisible() && window.retVal == 0;
        window.Command1[1].click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(window->Model().Line(0).colPiece, QString()) << "a cancelled dialog empties the piece";
    keys("");
    keys("REGLEMENT");
}

TEST_F(DLCR2Test, AnEarlierLinesCommentComesBackAndTheKeysHoldTheCommentToTheLayout)
{
    typeReceipt([&](kvb::DLCR2& window) {
        fillCheque(window);
        window.Text20->setPlainText("PROVISION SUR FRAIS");
        window.Command1[0].click();
    });
    keys("REGLEMENT");
    int maximum = -1;
    QString reused;
    QString afterEnter;
    bool movedOn = false;
    bool capitals = false;
    QString hint;
    QString entered;
    QString picked;
    kvb::SetStatusHelpTarget([&hint](const QString& text) { hint = text; });
    typeReceipt([&](kvb::DLCR2& window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        maximum = window.HScroll3->maximum();
        window.HScroll3->setValue(0);
        reused = window.Text20->toPlainText();
        // The layout prints one comment line: Enter on it goes on instead of opening a second.
        window.Text20->setFocus();
        QTest::keyClick(window.Text20, Qt::Key_Return);
        afterEnter = window.Text20->toPlainText();
        movedOn = !window.Text20->hasFocus();
        window.Combo1->setCurrentIndex(1);
        window.Text1[RowBank(0)].setFocus();
        QTest::keyClicks(&window.Text1[RowBank(0)], "poste");
        capitals = window.Text1[RowBank(0)].text() == QStringLiteral("POSTE");
        kvb::InstallLibAutoPicker([] { return QStringLiteral("PARIS 11E"); });
        window.LabelButton(RowPayable(0))->click();
        kvb::InstallLibAutoPicker({});
        picked = window.Text1[RowPayable(0)].text();
        window.Text1[RowAmount(0)].setFocus();
        entered = hint;
        window.Command1[1].click();
    });
    kvb::SetStatusHelpTarget({});
    EXPECT_EQ(maximum, 1) << "the bar runs over the grid's lines up to this one";
    EXPECT_EQ(reused, QStringLiteral("PROVISION SUR FRAIS"));
    EXPECT_EQ(afterEnter, reused);
    EXPECT_TRUE(movedOn);
    EXPECT_TRUE(capitals) << "the drawee bank is typed in capitals";
    EXPECT_EQ(picked, QStringLiteral("PARIS 11E ")) << "the label button of the payable town picks an automatic label";
    EXPECT_TRUE(entered.startsWith(QStringLiteral("<*> montant automatique : "))) << qPrintable(entered);
    keys("");
    keys("REGLEMENT");
}

} // namespace
