/*
 * Exercises two helpers that go through the lines of a fee note. One gives the current guarantee
 * line the series and a quarter of the price of the loan line, recomputes it and warns if the
 * client's balance goes below zero. The other lists the lines citing article 4 or 13 and asks
 * whether to change them. Message boxes are answered from a script, which has to be filled before
 * the call that opens them.
 */
#include "fees/note/lines/feelinechecks.h"
#include "platform/uiservices/msgbox.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

TEST_F(FeeNoteTest, GuaranteeTakesTheLoanSeries)
{
    Tariff(2, "15/06/2010");
    note.header.soldeActuel = 1000; // the client's balance stays creditor
    Variable("S2", "S;.01;0", "01/01/1990");
    Line("70620100", "PRET HYPOTHECAIRE", "100000", "S2", "1");
    Line("70620100", "Vente", "50000", "NEGO", "1");
    // AutoCaution takes no row, so the guarantee must be the current one. Its total is 100 000 x
    // .01 = 1 000, of which a quarter is 250.
    note.SetCurrentRow(Line("70620200", "Caution", "100000"));
    EXPECT_EQ(kvb::AutoCaution(note), u"S2"_qs);
    EXPECT_EQ(note.Cell(3, FeeCol::Serie), u"S2"_qs);
    EXPECT_EQ(note.Cell(3, FeeCol::Prix), u"1 * 1/4"_qs);
    EXPECT_EQ(Total(3), u"250,00"_qs);
    // An invoiced guarantee line keeps its cells; the later tariffs have no guarantee series.
    note.SetCell(3, FeeCol::Serie, QString());
    // The mark freezes the cells only: the loan's series is still returned, but no longer written.
    note.SetCell(3, FeeCol::PasMod, u"1"_qs);
    EXPECT_EQ(kvb::AutoCaution(note), u"S2"_qs);
    EXPECT_EQ(note.Cell(3, FeeCol::Serie), QString());
    Tariff(0, "15/06/2022");
    EXPECT_EQ(kvb::AutoCaution(note), QString());
}

TEST_F(FeeNoteTest, AGuaranteeThatTurnsTheAccountDebtorWarns)
{
    kvbtest::DialogScript dialogs;
    Tariff(2, "15/06/2010");
    Variable("S2", "S;.01;0", "01/01/1990");
    // The guarantee's 250 is more than this balance, whereas the 1 000 of the previous test
    // covered it.
    note.header.soldeActuel = 100;
    Line("70620100", "PRET HYPOTHECAIRE", "100000", "S2", "1");
    note.SetCurrentRow(Line("70620200", "Caution", "100000"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"Le compte client devient débiteur !"_qs);
    kvb::AutoCaution(note);
    EXPECT_EQ(Total(2), u"250,00"_qs);
    EXPECT_EQ(dialogs.Asked().size(), 1);
}

TEST_F(FeeNoteTest, LinesCitingArticle4AfterTheFirstFeeLine)
{
    kvbtest::DialogScript dialogs;
    Line("70620100", "Vente art. 4", "1");
    Line("70641000", "Honoraires art. 4", "1");
    Line("47100000", "Frais", "1");
    Line("70641000", "Négociation (ART 13)", "1");
    EXPECT_EQ(kvb::Article4Lines(note), u"2, 4"_qs);
    // The 1978 decree cites them still.
    Tariff(2, "15/03/2022");
    EXPECT_FALSE(kvb::AlerteArticle4(note));
    Tariff(0, "15/03/2016");
    const QString prompt = u"Cette taxe fait référence au décret du 26 février 2016 et ne devrait donc plus faire "
                           "référence à l'article 4 ou à l'article 13. Cela semble pourtant être le cas à la ligne (aux "
                           "lignes) n°2, 4 du volet 'Calculs'.\r\n\r\nVoulez-vous modifier cette (ces) ligne(s) ?"_qs;
    // The same prompt is answered twice, in order: Yes makes the check return true, No false.
    dialogs.AnswerMsgBox(platform::ui::vbYes, prompt).AnswerMsgBox(platform::ui::vbNo, prompt);
    EXPECT_TRUE(kvb::AlerteArticle4(note));
    EXPECT_FALSE(kvb::AlerteArticle4(note));
    EXPECT_EQ(dialogs.Asked().last().title, u"Attention"_qs);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbYesNo);
}

} // namespace
