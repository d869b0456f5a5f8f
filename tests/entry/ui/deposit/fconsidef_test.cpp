// "Consignation libératoire (définitive)" from the consultation menu: the register typed field by
// field, a row added once its five required fields are in, then changed and deleted.
#include "accounts/records/classtable.h"
#include "core/commands/menucommands.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/deposit/fconsidef.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"
#include "tests/entry/postingdbfixture.h"

#include <QMdiArea>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the FConsiDef window against the CONSIDEF table it edits. SetUp stores one old row and
// registers the menu, opened() runs entry 51 and finds the window, and type() commits a field with
// Return so that text() and count() can read the result back. The window is not modal: a test
// keeps a reference to it and works step by step, and TearDown unloads it.
class FConsiDefTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // With this accounting day the stored row, dated 14 March 1994, is thirty years and one
        // day old, just enough for the ticked box to hide it.
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::LoadClassesAux(db);
        area.show();
        kvb::entry::RegisterMenuCommands(commands, [this] { return &area; });
        db.Execute("INSERT INTO CONSIDEF (NCPT, INTITULE, DATE, MT, MOTIF) VALUES ('4110-000001', 'ANCIEN', #03/14/1994#, 5, 'X')");
    }

    void TearDown() override
    {
        // The window stays open after the test body, so it is unloaded before the base fixture is
        // torn down.
        if (auto* open = platform::ui::FindForm<kvb::FConsiDef>())
            open->Unload();
        PostingDbTest::TearDown();
    }

    kvb::FConsiDef& opened()
    {
        EXPECT_TRUE(commands.Run("MenuConsulte", 51));
        kvb::FConsiDef* window = platform::ui::FindForm<kvb::FConsiDef>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The text goes in at once, without a key event for each character; Return is what makes the
    // window take the value.
    static void type(kvb::FConsiDef& window, int index, const QString& text)
    {
        window.Text1[index].setFocus();
        window.Text1[index].clear();
        window.Text1[index].insert(text);
        QTest::keyClick(&window.Text1[index], Qt::Key_Return);
    }

    QString text(const QString& sql) { return platform::CStr(value(sql)); }

    // Declared before the commands, which hold a lambda returning its address, so it is destroyed
    // after them.
    QMdiArea area;
    kvb::MenuCommands commands;
};

TEST_F(FConsiDefTest, ARowIsAddedOnceItsRequiredFieldsAreIn)
{
    kvb::FConsiDef& window = opened();
    EXPECT_EQ(window.Caption(), "Consignation libératoire (définitive)");
    EXPECT_TRUE(window.Check1->isChecked());
    EXPECT_EQ(window.Grid->rowCount(), 0) << "older than thirty years";
    // Delete is disabled while the grid has no row to act on.
    EXPECT_FALSE(window.Command1[1].isEnabled());
    window.Check1->setChecked(false);
    EXPECT_EQ(window.Grid->rowCount(), 1);

    window.Command1[0].click();
    ASSERT_TRUE(window.Adding());
    // A short number is completed with the client prefix and zeros up to six digits: 87 becomes
    // 4110-000087.
    type(window, 0, "87");
    EXPECT_EQ(window.Text1[0].text(), "4110-000087");
    type(window, 1, "DUPONT");
    EXPECT_EQ(count("SELECT NUM FROM CONSIDEF", {}), 1) << "nothing written before the five fields";
    // The letter is kept and the number padded to seven digits: R45 becomes R0000045.
    type(window, 10, "R45");
    EXPECT_EQ(window.Text1[10].text(), "R0000045");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le montant est invalide !");
    // The refused amount leaves the addition open, and the same field then takes 1500.
    type(window, 11, "10000000");
    type(window, 11, "1500");
    type(window, 8, "12/11/2023");
    // The last required field: its Return writes the row and ends the adding state.
    type(window, 12, "SUCCESSION");
    EXPECT_FALSE(window.Adding());
    EXPECT_EQ(count("SELECT NUM FROM CONSIDEF", {}), 2);
    EXPECT_EQ(text("SELECT NCPT & '|' & INTITULE & '|' & PIECE & '|' & MT & '|' & MOTIF FROM CONSIDEF WHERE INTITULE='DUPONT'"),
              "4110-000087|DUPONT|R0000045|1500|SUCCESSION");
    EXPECT_EQ(window.Grid->item(window.Grid->currentRow(), 4)->text(), "DUPONT") << "the new row is selected";

    // From here a change goes to the stored row field by field, with no further button to press.
    window.Command1[3].click();
    type(window, 16, "DECL-7");
    EXPECT_EQ(text("SELECT NUMTXT1 FROM CONSIDEF WHERE INTITULE='DUPONT'"), "DECL-7");

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer cette consignation définitive ?");
    // Acts on the selected row, which is still the one just added.
    window.Command1[1].click();
    EXPECT_EQ(count("SELECT NUM FROM CONSIDEF WHERE INTITULE='DUPONT'", {}), 0);
}

TEST_F(FConsiDefTest, AFieldLeftWithShiftTabOrTheMouseIsSavedToo)
{
    kvb::FConsiDef& window = opened();
    window.Check1->setChecked(false);
    ASSERT_EQ(window.Grid->rowCount(), 1);
    window.activateWindow();
    // Qt moves the keyboard focus only within the active window; without this wait, leaving a
    // field might not be noticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    window.Command1[3].click();
    struct Case {
        int box;
        const char* typed;
        std::function<void(kvb::FConsiDef&)> leave;
        const char* column;
        const char* stored;
    };
    // Neither case presses Return: the first goes back with Shift+Tab, the second clicks the
    // neighbouring field.
    const Case cases[] = {
        {12, "NOUVEAU MOTIF", [](kvb::FConsiDef& w) { QTest::keyClick(&w.Text1[12], Qt::Key_Backtab, Qt::ShiftModifier); },
         "MOTIF", "NOUVEAU MOTIF"},
        {15, "REC-9", [](kvb::FConsiDef& w) { QTest::mouseClick(&w.Text1[16], Qt::LeftButton); }, "NUMTXT2", "REC-9"},
    };
    for (const Case& c : cases) {
        window.Text1[c.box].setFocus();
        window.Text1[c.box].clear();
        QTest::keyClicks(&window.Text1[c.box], QString::fromUtf8(c.typed));
        c.leave(window);
        // The query needs no WHERE because the row stored by SetUp is the only one.
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM CONSIDEF").arg(QString::fromLatin1(c.column))), QString::fromUtf8(c.stored))
            << c.column;
    }
}

} // namespace
