// The fee note search dialog through its controls: the empty grid of "INIT", a search and its
// summary, the answers of a row chosen, of nothing found and of "Nouvelle taxe...".
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/menus/statushelp.h"
#include "fees/ui/lists/dfindtax.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class DFindTaxTest : public kvbtest::FeeSaveTest {
protected:
    void SetUp() override
    {
        FeeSaveTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(40))");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (1, '123', '4110', 'DUPONT')");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, REF, [DATE], OBJET, TOTAL, TERMINE) VALUES "
                   "(7, 1, '22/0004', 'AB', #03/15/2022#, 'Vente DUPONT', 1250.5, 1)");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TOTAL, TERMINE) VALUES (8, 1, '22/0005', 'Prêt', 10, 0)");
        dialog.Load();
        dialog.command(QStringLiteral("INIT"));
    }
    void TearDown() override
    {
        dialog.Unload();
        FeeSaveTest::TearDown();
    }
    void search(const QString& text)
    {
        dialog.Text1->setText(text);
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
    }
    QString cell(int row, int column) const { return dialog.SSDBGrid1->item(row, column)->text(); }

    kvb::DFindTax dialog;
};

TEST_F(DFindTaxTest, TheNotesOfAClientWithTheirSummary)
{
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Ouvrir une taxe existante :"));
    ASSERT_EQ(dialog.SSDBGrid1->columnCount(), 11);
    EXPECT_EQ(dialog.SSDBGrid1->horizontalHeaderItem(2)->text(), QStringLiteral("Compte"));
    EXPECT_TRUE(dialog.SSDBGrid1->isColumnHidden(8));
    search(QStringLiteral(" dup "));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("dup"));
    ASSERT_EQ(dialog.SSDBGrid1->rowCount(), 2);
    EXPECT_EQ(dialog.GridCaption->text(), QStringLiteral("Taxe(s) commençant par \"dup\" - Total : 1 260,50"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("22/0004"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("T"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("4110-123  DUPONT"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("AB"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("15/03/2022"));
    EXPECT_EQ(cell(0, 6), QStringLiteral("1 250,50"));
    EXPECT_EQ(cell(1, 1), QString());
    dialog.SSDBGrid1->selectRow(1);
    QTest::keyClick(dialog.SSDBGrid1, Qt::Key_Return);
    EXPECT_EQ(dialog.res, QStringLiteral("8"));
}

TEST_F(DFindTaxTest, NothingFoundAnswersMinusOneAndANewNoteMinusTwo)
{
    search(QStringLiteral("MARTIN"));
    EXPECT_EQ(dialog.GridCaption->text(), QStringLiteral("Aucune taxe trouvée..."));
    EXPECT_EQ(dialog.res, QStringLiteral("-1"));
    QTest::keyClick(dialog.SSDBGrid1, Qt::Key_Return);
    EXPECT_EQ(dialog.res, QStringLiteral("-1")) << "Enter on an empty grid chooses nothing";
    dialog.Command2->click();
    EXPECT_EQ(dialog.res, QStringLiteral("-2"));
}

TEST_F(DFindTaxTest, TheMenuReadsTheAnswerAndTheTextSearched)
{
    dialog.Unload();
    kvbtest::WhenShownModal<kvb::DFindTax>([](kvb::DFindTax& shown) {
        shown.Combo1->setCurrentIndex(1);
        shown.Text1->setText(QStringLiteral("prêt"));
        shown.Command1->click();
        shown.SSDBGrid1->selectRow(0);
        emit shown.SSDBGrid1->cellDoubleClicked(0, 0);
    });
    QString searched;
    EXPECT_EQ(kvb::AskFeeNoteToOpen(searched, true), 8);
    EXPECT_EQ(searched, QStringLiteral("prêt"));
    dialog.Load();
}

TEST_F(DFindTaxTest, TheSearchBoxShowsItsHelpAndTypesInCapitalsWhenTheOfficeDoes)
{
    QString help = QStringLiteral("none");
    kvb::SetStatusHelpTarget([&help](const QString& text) { help = text; });
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(dialog.Text1, &in);
    EXPECT_EQ(help, QStringLiteral("<*nom> recherche contenant le nom"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dialog.Text1, &out);
    EXPECT_EQ(help, QString());

    dialog.Text1->clear();
    QTest::keyClicks(dialog.Text1, QStringLiteral("du"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("du"));
    kvb::SetUpperCaseEntry(true);
    dialog.Text1->clear();
    QTest::keyClicks(dialog.Text1, QStringLiteral("du"));
    kvb::SetUpperCaseEntry(false);
    kvb::SetStatusHelpTarget({});
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("DU"));
}

} // namespace
