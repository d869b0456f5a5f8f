/*
 * Drives the journal extract dialog and the annex date dialog without a user: a test loads the
 * dialog, sets its widgets, calls the event handlers directly and reads back the fields, the res
 * text and the shared layout values. The accounts and the two date preferences come from a small
 * database filled in SetUp. Message boxes are answered by a script, which must be given its answer
 * before the call that opens the box.
 */
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/ddateannexe.h"
#include "print/ui/dialog/dimpjl.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/dialogscript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// A namespace of its own: the test program is built in batches of files.
namespace annexdialogstest {

using kvb::Pref;

class AnnexDialogsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), JL TEXT(2), LIB TEXT(40), TYPE INTEGER)");
        // The two accounts with a journal code and TYPE 2 are those the journal list must offer;
        // the client account, with no code and TYPE 0, must stay out.
        db.Execute("INSERT INTO CPT (NCPT, JL, LIB, TYPE) VALUES ('51200000', 'BQ', 'Banque', 2)");
        db.Execute("INSERT INTO CPT (NCPT, JL, LIB, TYPE) VALUES ('51100000', 'CA', 'Caisse', 2)");
        db.Execute("INSERT INTO CPT (NCPT, JL, LIB, TYPE) VALUES ('41100000', '', 'Client', 0)");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        // Both preferences lie in 2024, the year expected when a date is typed without one. The
        // second is also the start of the exercise that the annex date is checked against.
        PutPref(db, Pref::DateComptable, "15/03/2024");
        PutPref(db, Pref::DateReouvertureExercice, "01/01/2024");
        // The layout values are shared by the whole program, so they are reset before a test and
        // again after it.
        kvb::LayoutValues() = kvb::PageLayoutValues{};
    }

    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        MainDbTest::TearDown();
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(AnnexDialogsTest, JournalExtractListsJournalsAndSwapsItsDates)
{
    kvb::DImpJl dialog;
    dialog.Load();
    // The general journal at index 0, then BQ and CA.
    EXPECT_EQ(dialog.Combo1->count(), 3);
    EXPECT_EQ(dialog.Combo1->itemText(1), QStringLiteral("BQ Banque"));
    EXPECT_FALSE(dialog.Check1->isEnabled());
    // Entered in the wrong order; confirming must swap the two fields, not refuse them.
    dialog.Text1[0].setText("31/03/2024");
    dialog.Text1[1].setText("01/03/2024");
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.res, QStringLiteral("0"));
    EXPECT_EQ(dialog.Text1[0].text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(dialog.Text1[1].text(), QStringLiteral("31/03/2024"));
    dialog.Unload();
}

TEST_F(AnnexDialogsTest, JournalExtractPointingOptions)
{
    kvb::DImpJl dialog;
    dialog.Load();
    dialog.Combo1->setCurrentIndex(1);
    // The handler is what enables the pointing box for a single journal.
    dialog.Combo1_Click();
    EXPECT_TRUE(dialog.Check1->isEnabled());
    dialog.Check1->setChecked(true);
    // Filled on purpose: ticking the first option must empty this field and lock the second
    // option, as the two exclude each other.
    dialog.Text1[3].setText("01/03/2024");
    dialog.Check2[0].setChecked(true);
    dialog.Check2_Click(0);
    EXPECT_TRUE(dialog.Text1[2].isEnabled());
    EXPECT_FALSE(dialog.Check2[1].isEnabled());
    EXPECT_EQ(dialog.Text1[3].text(), QString());
    dialog.Check2[0].setChecked(false);
    dialog.Check2_Click(0);
    EXPECT_TRUE(dialog.Check2[1].isEnabled());
    EXPECT_TRUE(dialog.Text1[3].isEnabled());
    // Back to the general journal: the pointing options go.
    dialog.Combo1->setCurrentIndex(0);
    dialog.Combo1_Click();
    EXPECT_FALSE(dialog.Check1->isChecked());
    EXPECT_FALSE(dialog.Check2[0].isEnabled());
    // A short date is completed; a wrong one is refused.
    dialog.Text1[0].setText("5/3");
    EXPECT_TRUE(dialog.ValidText1(0));
    EXPECT_EQ(dialog.Text1[0].text(), QStringLiteral("05/03/2024"));
    dialog.Text1[1].setText("x");
    EXPECT_FALSE(dialog.ValidText1(1));
    dialog.Unload();
}

TEST_F(AnnexDialogsTest, AnnexDateIsCompletedCheckedAndKept)
{
    // Set before Load, which copies it into the field.
    kvb::LayoutValues().AnnexDate = QStringLiteral("29/02/2024");
    kvb::DdateAnnexe dialog;
    dialog.Load();
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("29/02/2024"));
    // isVisibleTo tells whether the box would show along with its dialog, so the answer does not
    // depend on the dialog being on screen.
    EXPECT_FALSE(dialog.Check1->isVisibleTo(&dialog));
    dialog.init(1);
    EXPECT_TRUE(dialog.Check1->isVisibleTo(&dialog));

    dialog.Text1->setText("15.03");
    EXPECT_TRUE(dialog.Text1_LostFocus());
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("15/03/2024"));
    dialog.Text1->setText("a");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Date invalide !");
    EXPECT_FALSE(dialog.Text1_LostFocus());
    // An empty date is accepted and brings up no message.
    dialog.Text1->setText("");
    EXPECT_TRUE(dialog.Text1_LostFocus());

    // One day before the exercise starts on 01/01/2024. This message is a warning: the dialog
    // still ends with 0 and the date is kept.
    dialog.Text1->setText("31/12/2023");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "antérieure au début de l'exercice");
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.res, QStringLiteral("0"));
    EXPECT_EQ(kvb::LayoutValues().AnnexDate, QStringLiteral("31/12/2023"));

    // The second button gives up the entry: the field is emptied and the stored date stays
    // 31/12/2023, not the one just typed.
    dialog.Text1->setText("15/03/2024");
    dialog.Command1_Click(1);
    EXPECT_EQ(dialog.res, QStringLiteral("1"));
    EXPECT_EQ(dialog.Text1->text(), QString());
    EXPECT_EQ(kvb::LayoutValues().AnnexDate, QStringLiteral("31/12/2023"));
    dialog.Unload();
}

} // namespace annexdialogstest
