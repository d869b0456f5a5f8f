// An owner's line typed from the keyboard with its lot and management code, then posted.
#include "tests/entry/ui/grid/fsaisiefixture.h"

#include <QComboBox>

namespace {

using kvb::EntryCell;

class FSaisieLotsTest : public kvbtest::FSaisieTest {};

TEST_F(FSaisieLotsTest, AnOwnersLineIsPostedWithItsLotAndCode)
{
    db.Execute("INSERT INTO IMMEUBLE (NO, ADR, LOC) VALUES ('12', 'RUE DES LILAS', 'NANTES')");
    const qint32 building = qint32(number("SELECT MAX(NUM) FROM IMMEUBLE"));
    db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, ENTREE) VALUES ('A1', ?, ?, '')", {coOwner1, building});
    const qint32 lot = qint32(number("SELECT MAX(NUM) FROM LOT"));

    keys("13");
    keys("4112-051");
    keys("25");
    keys("");
    ASSERT_EQ(window->Model().FocusCell(), EntryCell::LotCombo) << window->Model().Shown().join('\n').toStdString();
    QComboBox* lots = window->ColNoLF(0);
    ASSERT_NE(lots, nullptr);
    EXPECT_TRUE(lots->isVisibleTo(window));
    EXPECT_TRUE(window->Label1(5)->isVisibleTo(window));
    EXPECT_EQ(window->Label1(5)->text(), QString("N° Lot"));
    ASSERT_EQ(lots->count(), 2);
    EXPECT_EQ(lots->itemText(1), QString("A1   12 RUE DES LILAS - NANTES"));
    // The row chosen in the list, Enter proposes the code outside the declaration.
    emit lots->activated(1);
    EXPECT_EQ(lots->lineEdit()->text(), QString("A1"));
    keys("");
    ASSERT_EQ(window->Model().FocusCell(), EntryCell::Code);
    EXPECT_EQ(window->Cell(0, EntryCell::Code)->text(), QString("HD"));
    focused()->clear();
    keys("TF");
    ASSERT_EQ(window->Model().FocusCell(), EntryCell::Label);
    keys("TAXE FONCIERE");
    keys("*");
    keys("70610000");
    keys("25-");
    keys("TAXE FONCIERE");
    ASSERT_EQ(window->Model().LineCount(), 3u) << window->Model().Shown().join('\n').toStdString();
    // A general account's line shows no lot cells.
    EXPECT_FALSE(window->ColNoLF(1)->isVisibleTo(window));
    EXPECT_FALSE(window->Cell(1, EntryCell::Code)->isVisibleTo(window));

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
    QTest::keyClick(window, Qt::Key_F8);
    ASSERT_EQ(window->Model().LineCount(), 1u) << window->Model().Shown().join('\n').toStdString();
    platform::db::Recordset rs = db.OpenRecordset("SELECT CODELF, NUMLF, MT FROM ECR WHERE NUMCPT=?", 0, {coOwner1});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Value("CODELF").text(), QString("TF"));
    EXPECT_EQ(rs.Value("NUMLF").number(), lot);
    EXPECT_DOUBLE_EQ(rs.Value("MT").number(), 25);
    rs.Close();
}

} // namespace
