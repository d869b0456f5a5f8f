#include "closing/daily/closingrecord.h"
#include "closing/ui/daily/dclojdupli.h"
#include "closing/ui/daily/dclotj.h"
#include "closing/ui/daily/dfourclo.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/uiservices/msgbox.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

class ClosingDialogs : public kvbtest::ClosingTest {
protected:
    void TearDown() override
    {
        dialog.Unload();
        ClosingTest::TearDown();
    }

    kvb::DClotJ dialog;
};

TEST_F(ClosingDialogs, TheOptionsShowTheStoredChoicesAndOkStoresThemButTheDashboard)
{
    kvb::WritePref(kvb::Pref(50), "2");
    kvb::WritePref(kvb::Pref(85), "1");
    kvb::WritePref(kvb::Pref(252), "1");
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, "0");
    dialog.Load();
    EXPECT_TRUE(dialog.Option1[2].isChecked()) << "Edition complète";
    EXPECT_TRUE(dialog.Check1[1].isChecked());
    EXPECT_TRUE(dialog.Check1[0].isChecked() && dialog.Check1[0].isEnabled());
    EXPECT_FALSE(dialog.Check1[8].isChecked() || dialog.Check1[8].isEnabled()) << "no CDCNet-EDI";

    dialog.Option1[0].click();
    dialog.Check1[0].setChecked(false);
    dialog.Check1[1].setChecked(false);
    dialog.Check1[7].setChecked(true);
    dialog.Command1[0].click();
    EXPECT_EQ(dialog.res, "0");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(50)), "0");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(85)), "0");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(246)), "1");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(252)), "1") << "kept without CDCNet-EDI";
    dialog.Unload();

    kvb::WritePref(kvb::Pref(48), "1");
    kvb::DClotJ again;
    again.Load();
    EXPECT_TRUE(again.Check1[0].isChecked()) << "checked again at each opening";
    EXPECT_FALSE(again.Check1[0].isEnabled()) << "the dashboard is obligatory";
    again.Command1[1].click();
    EXPECT_EQ(again.res, "1");
    again.Unload();
}

TEST_F(ClosingDialogs, TheRangeDialogRefusesBadRangesAndCompletesDates)
{
    struct Case {
        bool numbers;
        const char* from;
        const char* to;
        const char* refusal; // nullptr: accepted
        const char* fromAfter;
        const char* toAfter;
    } cases[] = {
        {true, "120", "100", "La fourchette de numéros n'est pas valide !", "120", "100"},
        {true, "", "100", "La fourchette de numéros n'est pas valide !", "", "100"},
        {true, "abc", "100", "La fourchette de numéros n'est pas valide !", "abc", "100"},
        {true, "100", "120", nullptr, "100", "120"},
        {false, "12", "", nullptr, "12/03/2026", "12/03/2026"},
        {false, "13/03/2026", "12/03/2026", "La fourchette de dates n'est pas valide !", "13/03/2026", "12/03/2026"},
        {false, "32/03/2026", "", "La fourchette de dates n'est pas valide !", "32/03/2026", ""},
    };
    for (const Case& c : cases) {
        kvb::DFourClo range;
        range.Load();
        range.Option1[c.numbers ? 1 : 0].click();
        range.Text1[0].setText(c.from);
        range.Text1[1].setText(c.to);
        if (c.refusal != nullptr)
            dialogs.AnswerMsgBox(platform::ui::vbOK, c.refusal);
        range.Command1_Click(0);
        EXPECT_EQ(range.res, c.refusal == nullptr ? "0" : "1") << c.from << " " << c.to;
        EXPECT_EQ(range.Text1[0].text(), c.fromAfter);
        EXPECT_EQ(range.Text1[1].text(), c.toAfter);
        range.Option1[c.numbers ? 0 : 1].click();
        EXPECT_TRUE(range.Text1[0].text().isEmpty() && range.Text1[1].text().isEmpty()) << "a new option empties both";
        range.Unload();
    }
}

// Enter completes a date box against the accounting date, or keeps the focus on a date it cannot read.
TEST_F(ClosingDialogs, LeavingADateBoxOfTheRangeChecksIt)
{
    kvb::DFourClo range;
    range.Load();
    range.Show();
    range.Text1[0].setFocus();
    range.Text1[0].setText("12");
    QTest::keyClick(&range.Text1[0], Qt::Key_Return);
    EXPECT_EQ(range.Text1[0].text(), "12/03/2026");
    range.Text1[1].setFocus();
    range.Text1[1].setText("32");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Date invalide !");
    QTest::keyClick(&range.Text1[1], Qt::Key_Tab);
    EXPECT_EQ(range.Text1[1].text(), "32");
    EXPECT_EQ(range.focusWidget(), &range.Text1[1]);
    range.Option1[1].click();
    range.Text1[0].setText("abc");
    QTest::keyClick(&range.Text1[0], Qt::Key_Return);
    EXPECT_EQ(range.Text1[0].text(), "abc") << "a number box is checked by Ok alone";
    range.Unload();
}

TEST_F(ClosingDialogs, TheListOfClosingsShowsNewestFirstAndHoldsProfileFiveToSimplifiedDays)
{
    db.Execute("INSERT INTO CLOJ (DATE, NOECR, TYPEJOURNEE) VALUES (?, 12, 0)", {QDate(2026, 3, 12)});
    db.Execute("INSERT INTO CLOJ (DATE, NOECR, TYPEJOURNEE) VALUES (?, 15, 1)", {QDate(2026, 3, 13)});
    kvb::DCloJDupli list;
    list.Load();
    list.init();
    ASSERT_EQ(list.SSDBGrid1->rowCount(), 2);
    EXPECT_EQ(list.SSDBGrid1->item(0, 0)->text(), "13/03/2026");
    EXPECT_EQ(list.SSDBGrid1->item(0, 1)->text(), "000015 - Journée simplifiée");
    for (int column = 0; column < 2; ++column) {
        const QString heading = list.SSDBGrid1->horizontalHeaderItem(column)->text();
        const QString widest = column == 0 ? heading : list.SSDBGrid1->item(0, 1)->text();
        EXPECT_LT(list.SSDBGrid1->fontMetrics().horizontalAdvance(widest), list.SSDBGrid1->columnWidth(column))
            << "the whole text shows in column " << column;
    }
    EXPECT_TRUE(list.Label1->text().contains("antérieure au 12/03/2026,"));
    kvb::CurrentUser().PROFIL = 5;
    list.SSDBGrid1->selectRow(1);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas cette fonctionnalité !");
    list.Command1_Click(3);
    EXPECT_EQ(list.retVal, 0);
    list.SSDBGrid1->selectRow(0);
    list.Command1_Click(3);
    EXPECT_EQ(list.retVal, 2);
    list.Unload();
}

TEST_F(ClosingDialogs, ADuplicateMissingFromTheArchiveIsSaid)
{
    db.Execute("INSERT INTO CLOJ (DATE, NOECR, TYPEJOURNEE) VALUES (?, 12, 0)", {QDate(2026, 3, 12)});
    dialog.Load();
    kvbtest::WhenShownModal<kvb::DCloJDupli>([](kvb::DCloJDupli& list) { list.Command1[3].click(); });
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette édition n'existe plus dans l'archive !\r\n(KVB000000001)");
    dialog.Command1[2].click();
    EXPECT_EQ(dialog.res, "2");
}

TEST_F(ClosingDialogs, WithoutClosingsTheDuplicateAsksARangeAndNamesItInTheCaption)
{
    dialog.Load();
    kvbtest::WhenShownModal<kvb::DFourClo>([](kvb::DFourClo& range) {
        range.Text1[0].setText("13/03/2026");
        range.Text1[1].setText("16/03/2026");
        range.Command1[0].click();
    });
    dialog.Command1[2].click();
    EXPECT_EQ(dialog.lDeb, "13/03/2026");
    EXPECT_EQ(dialog.lFin, "16/03/2026");
    EXPECT_EQ(dialog.windowTitle(), "Duplicata de clôture journalière : 13/03/2026 - 16/03/2026");
}

} // namespace
