// The follow-up's history from the consultation menu (entries 11 and 12): its views, filters and
// day moves through the window's own controls.
#include "core/commands/menucommands.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/deposit/fvorelihisto.h"
#include "tests/entry/deposit/followup/vorelihistofixture.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the FVoreliHisto window from "MenuConsulte" and compares its grid and caption after each
// control is used. Entry 12 lists the decisions on dormant accounts and entry 11 the moves between
// deposit accounts. open() runs the given steps while the modal window is up and then unloads it,
// type() fills a field, and grid() turns the rows into strings. The rows come from the base
// fixture.
class FVoreliHistoTest : public kvbtest::VoreliHistoTest {
protected:
    void SetUp() override
    {
        VoreliHistoTest::SetUp();
        // No parent area is supplied: the history is shown as a modal window.
        kvb::entry::RegisterMenuCommands(commands, nullptr);
    }

    // The grid's rows as "Numéro|Intitulé|Action|Date/motif report".
    static QStringList grid(const kvb::FVoreliHisto& window)
    {
        const int columns = window.SSDBGrid1->columnCount();
        QStringList rows;
        for (int r = 0; r < window.SSDBGrid1->rowCount(); ++r) {
            QStringList cells;
            // Columns are counted from the right, so the same positions serve whatever stands
            // before them.
            for (const int c : {columns - 8, columns - 7, columns - 2, columns - 1})
                cells << window.SSDBGrid1->item(r, c)->text();
            rows << cells.join('|');
        }
        return rows;
    }

    // Opens entry index of the consultation menu and acts in the history once shown.
    void open(int index, std::function<void(kvb::FVoreliHisto&)> act)
    {
        bool shown = false;
        kvbtest::WhenShownModal<kvb::FVoreliHisto>([&](kvb::FVoreliHisto& window) {
            shown = true;
            act(window);
            // Closes the window for the test; Run does not return while it is open.
            window.Unload();
        });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(commands.Run("MenuConsulte", index));
        EXPECT_TRUE(shown);
    }

    static void type(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.clear();
        // An empty text sends Return alone, which applies a cleared field.
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    kvb::MenuCommands commands;
};

TEST_F(FVoreliHistoTest, DormantAccountDecisionsFilteredByKindAndDay)
{
    open(12, [](kvb::FVoreliHisto& window) {
        EXPECT_EQ(window.Caption(), "Historique des 'Clients non mouvementés à tranférer vers DO'...");
        // The period opens on the first and last days of the history.
        EXPECT_EQ(window.Text1[0].text(), "10/05/2026");
        EXPECT_EQ(window.Text1[1].text(), "12/05/2026");
        EXPECT_EQ(window.GridCaption->text(), "A partir du 10/05/2026 Jusqu'au 12/05/2026");
        // A date postponement shows no action, only its date and reason; a postponement without a
        // reason reads "Motif non précisé".
        EXPECT_EQ(grid(window), (QStringList{"4110-000123|DUPONT|Transféré au DO|", "4112-000051|MARTIN PAUL|Reporté à plus tard|Motif non précisé",
                                             "4110-000124|DURAND||01/06/2026 - ATTENTE ACTE",
                                             "4112-000051|MARTIN PAUL|Reporté au lendemain|"}));
        EXPECT_EQ(window.SSDBGrid1->horizontalHeaderItem(window.SSDBGrid1->columnCount() - 1)->text(), "Date/motif report");
        // Takes out the transfers, leaving three of the four rows. DURAND's row has no kind of its
        // own, so it stays although the caption names only two kinds.
        window.Check1[0].click();
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 3) << "the postponement to a date stays";
        EXPECT_EQ(window.GridCaption->text(),
                  "A partir du 10/05/2026 Jusqu'au 12/05/2026 - Réporté au lendemain + Réporté à plus tard");
        window.Check1[0].click();
        EXPECT_TRUE(window.Command3->isHidden());
        // Switches to one day at a time, starting from the last one, 12/05. Command2 goes back a
        // day and Command3 forward: from 11/05, two clicks reach 13/05.
        window.Check2->click();
        EXPECT_FALSE(window.Command3->isHidden());
        EXPECT_EQ(window.GridCaption->text(), "Journée du 12/05/2026 : 1 compte(s)");
        window.Command2->click();
        EXPECT_EQ(window.Text1[2].text(), "11/05/2026");
        EXPECT_EQ(grid(window), QStringList{"4110-000124|DURAND||01/06/2026 - ATTENTE ACTE"});
        window.Command3->click();
        window.Command3->click();
        EXPECT_EQ(window.DayShown(), "13/05/2026");
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 0) << "the day after the last one is empty";
    });
}

TEST_F(FVoreliHistoTest, TypedDatesAndReasonsNarrowTheList)
{
    open(12, [this](kvb::FVoreliHisto& window) {
        type(window.Text1[0], "11/05");
        EXPECT_EQ(window.Text1[0].text().toStdString(), "11/05/2026") << "completed with the accounting year";
        // The two rows of 10/05 drop out, leaving one for 11/05 and one for 12/05.
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 2);
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Date invalide !");
        // 31 February does not exist: the message appears and the list keeps its two rows.
        type(window.Text1[1], "31/02");
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 2) << "the list is not rebuilt";
        window.Text1[1].clear();
        // Return on the emptied field removes the upper limit, so the reason typed next is the
        // only new filter.
        type(window.Text1[1], "");
        type(window.Text1[4], "ACTE");
        EXPECT_EQ(grid(window), QStringList{"4110-000124|DURAND||01/06/2026 - ATTENTE ACTE"});
    });
}

TEST_F(FVoreliHistoTest, TheViewByAccountListsEachAccountOnce)
{
    open(12, [](kvb::FVoreliHisto& window) {
        // Put in without Return: what counts is that the change of view empties the field.
        window.Text1[4].setText("ACTE");
        window.Option1[1].click();
        EXPECT_TRUE(window.FramePeriode->isHidden());
        EXPECT_FALSE(window.FrameCompte->isHidden());
        EXPECT_TRUE(window.FrameReport->isHidden());
        EXPECT_TRUE(window.Text1[4].text().isEmpty()) << "the reason is forgotten";
        // Four decisions but three accounts, since 4112-000051 has two. Its line shows the later
        // one, "Reporté au lendemain".
        EXPECT_EQ(window.GridCaption->text(), "3 compte(s)");
        EXPECT_EQ(window.SSDBGrid1->horizontalHeaderItem(window.SSDBGrid1->columnCount() - 2)->text(), "Dern. action");
        EXPECT_EQ(grid(window).last(), "4112-000051|MARTIN PAUL|Reporté au lendemain|");
        window.Option1[0].click();
        EXPECT_FALSE(window.FrameReport->isHidden());
        // All four rows are back, so the forgotten reason no longer filters the list.
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 4);
    });
}

TEST_F(FVoreliHistoTest, TheMovesHaveNoKindsNorReasons)
{
    open(11, [](kvb::FVoreliHisto& window) {
        EXPECT_EQ(window.Caption(), "Historique des transferts ancien/nouveau DO...");
        EXPECT_TRUE(window.FrameActions->isHidden());
        EXPECT_TRUE(window.FrameReport->isHidden());
        EXPECT_EQ(grid(window), QStringList{"4119-000777|DUPONT SUCCESSION|Transfert anc/nv DO|"});
        // Moves have no postponement, so the last column is left without a title.
        EXPECT_TRUE(window.SSDBGrid1->horizontalHeaderItem(window.SSDBGrid1->columnCount() - 1)->text().isEmpty());
    });
}

TEST_F(FVoreliHistoTest, AnEmptyHistoryDoesNotOpen)
{
    db.Execute("DELETE FROM VORELIHISTO");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'historique est vide !");
    ASSERT_TRUE(commands.Run("MenuConsulte", 11));
    // Run answers true here as well, so the missing window is what proves that nothing opened.
    EXPECT_EQ(platform::ui::FindForm<kvb::FVoreliHisto>(), nullptr);
}

TEST_F(FVoreliHistoTest, RestrictedModulesRightIsChecked)
{
    // The history is emptied as well, yet the message expected is the one about rights: they are
    // checked before the content.
    db.Execute("DELETE FROM VORELIHISTO");
    kvb::CurrentUser().PROFIL = 2;
    kvb::CurrentUser().COMPTA4 = 0;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas l'accès");
    ASSERT_TRUE(commands.Run("MenuConsulte", 12));
}

} // namespace
