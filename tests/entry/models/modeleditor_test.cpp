// The editor of one model entry: its cells' checks, its buttons and its alert boxes, saved into
// MODELE and read back.
#include "entry/models/modeleditor.h"
#include "entry/models/modelrecord.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::ModelEditor;
namespace col = kvb::modelcol;

class ModelEditorTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        editor.askName = [this] { return name; };
    }

    // Types the text into the open cell and presses Enter.
    void type(const QString& text)
    {
        editor.SetEditorText(text);
        editor.Next();
    }

    ModelEditor editor;
    QString name = QStringLiteral("LOYER DUPONT");
};

TEST(ModelAlertBoxes, DaysAndDatesAreNormalised)
{
    EXPECT_EQ(kvb::ValidAlertDay("5"), QString("05"));
    EXPECT_EQ(kvb::ValidAlertDay("30"), QString("30"));
    EXPECT_EQ(kvb::ValidAlertDay("31"), QString());
    EXPECT_EQ(kvb::ValidAlertDay("0"), QString());
    EXPECT_EQ(kvb::ValidAlertDay("AB"), QString());

    struct Case {
        const char* typed;
        bool valid;
        const char* shown;
    } cases[] = {{"1.4", true, "01/04"}, {"01-04", true, "01/04"}, {"", true, ""}, {"31/02", false, ""},
                 {"1504", false, ""},    {"15/6", true, "15/06"}};
    for (const Case& c : cases) {
        QString text = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidAlertDate(text, 2026, message), c.valid) << c.typed;
        EXPECT_EQ(text, QString(c.shown)) << c.typed;
        if (!c.valid)
            EXPECT_EQ(message, QString("La date doit être exprimée sous forme JJ/MM !"));
    }
}

TEST_F(ModelEditorTest, ANewModelWithNoLineIsSavedUnderItsName)
{
    editor.Init("Nouveau modèle", -1);
    EXPECT_TRUE(editor.EditorOpen());
    EXPECT_EQ(editor.Column(), col::Journal);
    editor.Command(ModelEditor::Ok);
    EXPECT_EQ(editor.RetVal(), 1);
    EXPECT_TRUE(editor.Hidden());
    EXPECT_EQ(value("SELECT NOM FROM MODELE").text(), QString("LOYER DUPONT"));
    EXPECT_EQ(value("SELECT DATA FROM MODELE").text(), QString());
}

TEST_F(ModelEditorTest, AnEmptyNameLeavesTheEditorOpen)
{
    name.clear();
    editor.Init("Nouveau modèle", -1);
    editor.Command(ModelEditor::Ok);
    EXPECT_FALSE(editor.Hidden());
    EXPECT_EQ(number("SELECT COUNT(*) FROM MODELE"), 0);
}

TEST_F(ModelEditorTest, TypedLinesAreCheckedAndSaved)
{
    editor.Init("Nouveau modèle", -1);
    type("7");                         // no journal 07: the cell empties and stays open
    EXPECT_EQ(editor.Column(), col::Journal);
    EXPECT_EQ(editor.EditorText(), QString());
    type("12");
    type("4110-123");
    EXPECT_EQ(editor.Cell(0, col::Account), QString("4110-000123"));
    type("100");
    EXPECT_EQ(editor.Cell(0, col::Amount), QString("100,00"));
    type("LOYER [MOIS]");
    EXPECT_EQ(editor.Row(), 1u);
    type("*");
    // The bank journal's own account only on its own journal.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte n'est pas autorisé !");
    type("51300000");
    EXPECT_EQ(editor.Column(), col::Account);
    type("70610000");
    type("*");
    type("HONORAIRES");
    type("");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte n'existe pas !");
    type("99999999");
    EXPECT_EQ(editor.Column(), col::Account);
    type("");
    type("ABC");                       // neither an amount, "*" nor empty
    EXPECT_EQ(editor.Column(), col::Amount);
    type("");
    // An empty label below the first line takes the label above and stays open.
    type("");
    EXPECT_TRUE(editor.EditorOpen());
    EXPECT_EQ(editor.EditorText(), QString("HONORAIRES "));

    editor.periodicite = kvb::periodicity::Monthly;
    editor.text2[kvb::alertbox::Day1] = "15";
    editor.text2[kvb::alertbox::Day2] = "20"; // hidden for a monthly model: not kept
    editor.text2[kvb::alertbox::LastUse] = "02/03/2026";
    editor.Command(ModelEditor::Ok);
    ASSERT_TRUE(editor.Hidden());
    EXPECT_EQ(value("SELECT DATA FROM MODELE").text(),
              QString("12\t4110-000123\t100,00\tLOYER [MOIS]\r*\t70610000\t*\tHONORAIRES\r\t\t\tHONORAIRES "));
    const qint32 num = qint32(number("SELECT NUM FROM MODELE"));
    const auto saved = kvb::ReadModele(num);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->periodicite, kvb::periodicity::Monthly);
    EXPECT_EQ(saved->jourAlerte[0], QString("15"));
    EXPECT_EQ(saved->jourAlerte[1], QString());
    EXPECT_EQ(saved->dtUtilSys, QDate(2026, 3, 2));

    // Read back: its lines and one empty row; switched to weekly, the day stays stored.
    editor.Init("LOYER DUPONT", num);
    ASSERT_EQ(editor.Rows().size(), 4u);
    EXPECT_FALSE(editor.EditorOpen());
    EXPECT_EQ(editor.text2[kvb::alertbox::Day1], QString("15"));
    EXPECT_EQ(editor.text2[kvb::alertbox::LastUse], QString("02/03/2026"));
    editor.periodicite = kvb::periodicity::Weekly;
    editor.iJourAlerte = 1;
    editor.Command(ModelEditor::Ok);
    const auto weekly = kvb::ReadModele(num);
    EXPECT_EQ(weekly->iJourAlerte, 1);
    EXPECT_EQ(weekly->jourAlerte[0], QString("15"));
}

TEST_F(ModelEditorTest, BlankLineInTheMiddleIsWrittenEmptyAndReadWithout)
{
    db.Execute("INSERT INTO MODELE (NOM, DATA, PERIODICITE) VALUES ('M', ?, 0)",
               {QString("12\t70610000\t1,00\tA\r\r12\t70610000\t2,00\tB")});
    const qint32 num = qint32(number("SELECT NUM FROM MODELE"));
    editor.Init("M", num);
    ASSERT_EQ(editor.Rows().size(), 3u);
    EXPECT_EQ(editor.Cell(1, col::Label), QString("B"));
}

TEST_F(ModelEditorTest, LinesAreAddedInsertedAndDeleted)
{
    editor.Init("Nouveau modèle", -1);
    editor.Command(ModelEditor::DeleteLine);
    ASSERT_EQ(editor.Rows().size(), 1u);
    EXPECT_TRUE(editor.EditorOpen());
    for (int i = 1; i < 50; ++i)
        editor.Command(ModelEditor::AddLine);
    EXPECT_EQ(editor.Rows().size(), 50u);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La saisie est limitée à 50 lignes !");
    editor.Command(ModelEditor::AddLine);
    EXPECT_EQ(editor.Rows().size(), 50u);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La saisie est limitée à 50 lignes !");
    editor.Command(ModelEditor::InsertLine);
    EXPECT_EQ(dialogs.Asked().last().title, "Insérer une ligne") << "titled with its button";
    EXPECT_EQ(editor.Rows().size(), 50u);
    editor.OpenCell(2, col::Label);
    editor.SetEditorText("TROIS");
    editor.Command(ModelEditor::DeleteLine);
    EXPECT_EQ(editor.Rows().size(), 49u);
    editor.OpenCell(1, col::Label);
    editor.SetEditorText("DEUX");
    ASSERT_TRUE(editor.CloseCell());
    editor.OpenCell(1, col::Journal);
    editor.Command(ModelEditor::InsertLine);
    EXPECT_EQ(editor.Rows().size(), 50u);
    EXPECT_EQ(editor.Cell(2, col::Label), QString("DEUX"));
    EXPECT_EQ(editor.Cell(1, col::Label), QString());
}

TEST_F(ModelEditorTest, ADeletedModelIsNotMadeAgain)
{
    db.Execute("INSERT INTO MODELE (NOM, DATA, PERIODICITE) VALUES ('M', '', 0)");
    const qint32 num = qint32(number("SELECT NUM FROM MODELE"));
    editor.Init("M", num);
    db.Execute("DELETE FROM MODELE");
    editor.Command(ModelEditor::Ok);
    EXPECT_EQ(editor.RetVal(), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MODELE"), 0);
}

} // namespace
