// The received transfers offered to the rent collection: the list in number order, the row chosen
// answered by its number, "Fermer" and a second opening answering nothing.
#include "reconciliation/ui/dvrtrecus.h"
#include "tests/reconciliation/reconciliationfixture.h"

#include <QTableWidget>

namespace {

class DVrtRecusTest : public kvbtest::ReconciliationTest {
protected:
    void addTransfer(int num, const char* label, double mt)
    {
        db.Execute("INSERT INTO VRTRECUS (NUM, NUMJRL, DATEMVT, DATEVAL, LIB, PIECE, MT) VALUES (?, 5, #03/10/2026#, #03/11/2026#, ?, 'R1', ?)",
                   {num, QString::fromLatin1(label), mt});
    }
};

TEST_F(DVrtRecusTest, TheChosenRowIsAnsweredByItsNumberAndClosingAnswersNothing)
{
    addTransfer(12, "VIREMENT DUPONT", 1500);
    addTransfer(7, "VIREMENT MARTIN", 80.5);
    kvb::DVrtRecus dialog;
    dialog.Load();
    EXPECT_EQ(dialog.init(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Virements reçus"));
    ASSERT_EQ(dialog.SSDBGrid1->rowCount(), 2);
    EXPECT_EQ(dialog.SSDBGrid1->item(0, 3)->text(), QStringLiteral("VIREMENT MARTIN"));
    EXPECT_EQ(dialog.SSDBGrid1->item(0, 0)->text(), QStringLiteral("05"));
    EXPECT_EQ(dialog.SSDBGrid1->item(1, 5)->text(), QStringLiteral("1 500,00"));
    dialog.SSDBGrid1->setCurrentCell(1, 0);
    dialog.Command1_Click(1);
    EXPECT_EQ(dialog.retVal, 0) << "Fermer after moving in the list";
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.retVal, 12);
    dialog.init();
    EXPECT_EQ(dialog.retVal, 0) << "each opening starts again";
    db.Execute("DELETE * FROM VRTRECUS");
    dialog.init();
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.retVal, 0);
    dialog.Unload();
}

} // namespace
