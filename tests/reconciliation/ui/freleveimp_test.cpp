// The EDI statements window offscreen: the list from the floor date, a row chosen enabling its
// buttons, its reprint from the archived copy, and a date typed that is not a date cleared.
#include "core/edi/component/ediexchangefolder.h"
#include "reconciliation/ui/freleveimp.h"
#include "tests/reconciliation/statementfixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class FReleveImpTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        // An exchange folder remembered from an earlier test must go before the window looks for
        // this test's files; TearDown drops it again for the next one.
        kvb::ForgetEdiExchangeFolder();
        kvb::WritePref(kvb::Pref(58), QStringLiteral("01/01/2026"));
        kvb::WritePref(kvb::Pref(218), QStringLiteral("01/01/2026"));
        // Access date literals are month first, so the statement is dated 10 March 2026, after the
        // floor of 1 January.
        db.Execute("INSERT INTO RELEVESEDI (JL, NOECR, [DATE], DTRELEVE, SLDOLD, SLDNEW, FILENAME) VALUES "
                   "('05', 40, #03/10/2026#, #03/10/2026#, 1000, -20, 'RELEVE 20260310 - 101010.xml')");
        QDir().mkpath(path(QStringLiteral("data/EDI-LOG/RELEVES")));
        // The copy agrees with the row: 1000,00 at opening less the debit of 1020,00 gives -20,00
        // at closing.
        writeBytes(QStringLiteral("EDI-LOG/RELEVES/RELEVE 20260310 - 101010.txt"),
                   "[DEM]\r\nCBQ=40031\r\nCGU=00001\r\nCPT=00012345678\r\nCLERIB=12\r\n[EXTRAIT]\r\nSOLDEDEB=1000,00\r\nDTDEB=01/03/2026\r\n"
                   "SOLDEFIN=-20,00\r\nDTFIN=10/03/2026\r\nCDBQ=40031\r\nCDGU=00001\r\nCPT=00012345678\r\nNBOPE=1\r\n"
                   "[LIGNE1]\r\nDTECR=02/03/2026\r\nDTVAL=02/03/2026\r\nCOPIBQ=05\r\nSENS=D\r\nMNT=1020,00\r\nTXTLIB1=PRLV URSSAF\r\n");
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        StatementTest::TearDown();
    }
};

TEST_F(FReleveImpTest, AStatementChosenInTheListIsPrintedAgainFromItsCopy)
{
    kvb::FReleveImp window;
    window.Load();
    window.Show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Relevés CDCNet-EDI téléchargés depuis le 01/01/2026"));
    EXPECT_EQ(window.Combo1->itemText(1), QStringLiteral("05 - BANQUE CDC"));
    ASSERT_EQ(window.SSDBGrid1->rowCount(), 1);
    EXPECT_EQ(window.SSDBGrid1Caption->text(), QStringLiteral("Rélevés CDCNet-EDI"));
    EXPECT_EQ(window.SSDBGrid1->item(0, 6)->text(), QStringLiteral("-20,00"));
    EXPECT_FALSE(window.Command1[0].isEnabled());
    EXPECT_FALSE(window.Command1[2].isEnabled());
    EXPECT_TRUE(window.Command1[1].isEnabled());
    window.SSDBGrid1->setCurrentCell(0, 0);
    // setCurrentCell does not emit cellClicked, so the signal of a mouse click is sent by hand.
    emit window.SSDBGrid1->cellClicked(0, 0);
    EXPECT_TRUE(window.Command1[0].isEnabled());
    EXPECT_TRUE(window.Command1[2].isEnabled());
    window.Command1_Click(0);
    // The number is joined from the copy's keys: 40031, 00001, 00012345678, then CLERIB 12.
    EXPECT_EQ(output.titles.last(), QStringLiteral("Releve CDCNet-EDI du compte : BANQUE CDC - 40031000010001234567812"));
    // SENS=D gives the 1020,00 of MNT its minus sign.
    EXPECT_EQ(releveRows(), (QStringList{"01  1000.00", "04 P0000000 -1020.00", "07  -20.00"}));

    window.Text1[0].setText(QStringLiteral("pas une date"));
    window.ValidControl(&window.Text1[0]);
    EXPECT_TRUE(window.Text1[0].text().isEmpty());
    window.Combo1->setCurrentIndex(1);
    window.Text1[1].setText(QStringLiteral("01/03/2026"));
    // Text1[1] closes the list at 1 March, before the statement of 10 March. With no row left,
    // Command1[1] is disabled too.
    window.LoadList();
    EXPECT_EQ(window.SSDBGrid1->rowCount(), 0);
    EXPECT_EQ(window.SSDBGrid1Caption->text(), QStringLiteral("Aucun relevé CDCNet-EDI"));
    EXPECT_FALSE(window.Command1[1].isEnabled());
    window.Unload();
}

} // namespace
