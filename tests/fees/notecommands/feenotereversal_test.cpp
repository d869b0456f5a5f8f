#include "fees/notecommands/feenotecommandstate.h"
#include "fees/notecommands/feenotereversal.h"
#include "platform/uiservices/msgbox.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

TEST_F(FeeNoteTest, ReversalEmptiesTheLinesByKind)
{
    kvbtest::DialogScript dialogs;
    // The 1978 decree: no capping computation removes the capping line.
    Tariff(2, "15/06/2010");
    Line("44230000", "TIMBRES", "3");
    Line("70620100", "Vente", "150000", "40");
    Line("70620190", "Ecrêtement", "-1", "", "120,50");
    Line("70690000", "Participation", "1", "", "1 000,00 * 25");
    Line("47100000", "Frais", "2", "", "10");
    Line("44571000", "TVA", "TOT706", "", "0.2");
    note.totals.total = 500;
    kvb::FeeStamps stamps{2, 1};
    const QString question = u"Voulez-vous vraiment contre-passer cette taxe ?"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    EXPECT_FALSE(kvb::ContrePasseTaxe(note, stamps, true));
    EXPECT_EQ(note.Cell(2, FeeCol::Qte), u"150000"_qs);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_TRUE(kvb::ContrePasseTaxe(note, stamps, true));
    ASSERT_EQ(note.RowCount(), 6);
    EXPECT_EQ(stamps.minute + stamps.authentic, 0);
    EXPECT_EQ(note.Cell(1, FeeCol::Qte), QString());
    EXPECT_EQ(note.Cell(2, FeeCol::Qte), QString());
    EXPECT_EQ(note.Cell(3, FeeCol::Qte), QString());
    EXPECT_EQ(note.Cell(3, FeeCol::Prix), QString());
    EXPECT_EQ(note.Cell(4, FeeCol::Prix), u"0,00 * 25"_qs);
    EXPECT_EQ(note.Cell(5, FeeCol::Qte), QString());
    EXPECT_EQ(note.Cell(5, FeeCol::Prix), u"10"_qs);
    EXPECT_EQ(note.Cell(6, FeeCol::Qte), u"TOT706"_qs) << "the VAT line is left";
    EXPECT_TRUE(note.header.contrePassation);
    EXPECT_TRUE(note.header.modif);
    EXPECT_EQ(note.CurrentRow(), 1);

    // Under the 2016 tariff an article line keeps its article and loses its base and total.
    note.Clear();
    Tariff(1, "15/06/2016");
    note.SetCurrentRow(Line("70620100", "Vente", "150000", "40"));
    note.SetCell(1, FeeCol::Total, u"1 200,00"_qs);
    note.totals.total = 1200;
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_TRUE(kvb::ContrePasseTaxe(note, stamps, false));
    EXPECT_EQ(note.Cell(1, FeeCol::Qte), QString());
    EXPECT_EQ(note.Cell(1, FeeCol::Serie), u"40"_qs);
}

TEST_F(FeeNoteTest, ReversalLeavesANoteOfTotalZeroAndRefusesAManagementFee)
{
    kvbtest::DialogScript dialogs;
    kvb::FeeStamps stamps;
    Line("70641000", "Honoraires", "1", "", "100");
    EXPECT_FALSE(kvb::ContrePasseTaxe(note, stamps, false)) << "total 0: nothing asked";
    note.totals.total = 100;
    note.header.templateName = u"GESTION"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"Il n'est pas permis de contre-passer un honoraire d'encaissement par la taxe !"_qs);
    EXPECT_FALSE(kvb::ContrePasseTaxe(note, stamps, false));
    EXPECT_EQ(dialogs.Asked().last().title, u"Taxe d'honoraire d'encaissement"_qs);
    EXPECT_EQ(note.Cell(1, FeeCol::Qte), u"1"_qs);
}

TEST_F(FeeNoteTest, ReopeningAndPostingTheCappingAsk)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, u"Voulez-vous vraiment déclôturer cette taxe ?"_qs)
        .AnswerMsgBox(platform::ui::vbYes, u"Voulez-vous vraiment déclôturer cette taxe ?"_qs);
    EXPECT_FALSE(kvb::AskDecloture());
    EXPECT_TRUE(kvb::AskDecloture());
    const QString capping = u"Le calcul de l'écrêtement étant basé sur la totalisation"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, capping);
    EXPECT_FALSE(kvb::EcreteTaxe(note));
    EXPECT_EQ(dialogs.Asked().last().title, u"Comptabilisation du calcul de l'écrêtement"_qs);
    note.header.ecretText = u"Emoluments à ramener à 90"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, capping);
    EXPECT_TRUE(kvb::EcreteTaxe(note));
    EXPECT_EQ(note.header.ecretStade, 3);
    EXPECT_TRUE(note.header.ecretFait);
}

TEST(FeeCommandState, LineCommandsAndReversal)
{
    const struct {
        kvb::FeeCommandInputs in;
        bool lines;
        bool reverse;
    } cases[] = {
        {{false, true, "1 200,00"}, true, true},
        {{true, true, "1 200,00"}, false, true},
        {{false, false, "0,00"}, false, false},
        {{false, true, "-50,00", true}, true, false},
        {{false, true, "50,00", false, false}, true, false},
        {{false, true, "50,00", false, true, true}, true, false},
    };
    for (const auto& c : cases) {
        const kvb::FeeCommandState state = kvb::MaintainCommand(c.in);
        EXPECT_EQ(state.lineCommands, c.lines) << c.in.totalText.toStdString();
        EXPECT_EQ(state.reverse, c.reverse) << c.in.totalText.toStdString();
    }
}

TEST(FeeCommandState, TheLineMenuOffersTheAdjustmentToAParticipationNote)
{
    const struct {
        bool lines;
        const char* templateName;
        bool adjustment;
        int raise;
    } cases[] = {{true, "ACCNOT2", true, 1760}, {true, "NOT2", false, 1400}, {false, "ACCNOT2", false, 1400}};
    for (const auto& c : cases) {
        kvb::FeeCommandState state;
        state.lineCommands = c.lines;
        const kvb::FeeLineMenu menu = kvb::LineMenu(state, QString::fromLatin1(c.templateName));
        EXPECT_EQ(menu.linesEnabled, c.lines);
        EXPECT_EQ(menu.adjustmentShown, c.adjustment) << c.templateName;
        EXPECT_EQ(menu.raiseTwips, c.raise);
    }
}

TEST(FeeLetterPlaceholders, TheNextPairIsSelected)
{
    const QString text = u"Maître [], le [][] à []"_qs;
    int start = 0;
    int length = 0;
    ASSERT_TRUE(kvb::SelectNextPlaceholder(text, start, length));
    EXPECT_EQ(text.mid(start, length), u"[]"_qs);
    EXPECT_EQ(start, 7);
    ASSERT_TRUE(kvb::SelectNextPlaceholder(text, start, length));
    EXPECT_EQ(start, 16) << "followed by another, the caret goes to the second";
    ASSERT_TRUE(kvb::SelectNextPlaceholder(text, start, length));
    EXPECT_EQ(start, 21);
    EXPECT_FALSE(kvb::SelectNextPlaceholder(text, start, length));
    EXPECT_EQ(start, 21);
}

} // namespace
