#include "core/settings/globalsettings.h"
#include "fees/note/capping/feecapping.h"
#include "fees/note/lines/feelinecompute.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

// Takes the place of each '@' in the expected captions, where a non-breaking blank could not be
// told from an ordinary one.
const QString kNbsp = QString(QChar(0x00A0));

class FeeCappingTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        Tariff(0, "15/06/2022");
    }
    // The settings are global, so the currency set in SetUp is reset here before it can reach
    // another test.
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        FeeNoteTest::TearDown();
    }

    // A sale on the cappable article whose emolument is typed, and formalities
    // typed by hand.
    void Sale(const char* base, const char* emolument, const char* formalities)
    {
        Line("70620100", "Vente", base, "40", emolument);
        // An empty text adds no formality line, leaving the sale as the note's only emolument.
        if (*formalities != '\0')
            Line("70612000", "Formalités", "1", "43", formalities);
    }

    // Computes every line, the last one with its dependents, as typing does.
    void Compute()
    {
        // The row count is read again at each pass. When computing the last row inserts capping
        // lines, the loop goes on through the rows that follow, and it ends once nothing more is
        // added.
        for (int row = 1; row <= note.RowCount(); ++row) {
            note.SetCurrentRow(row);
            kvb::CalculLine(note, row == note.RowCount());
        }
    }

    // The lines as "account:total", joined by blanks.
    QString Lines() const
    {
        QStringList lines;
        for (int row = 1; row <= note.RowCount(); ++row)
            lines << note.Cell(row, FeeCol::Compte) + u':' + Total(row);
        return lines.join(u' ');
    }

    int RowOf(const char* account) const
    {
        for (int row = 1; row <= note.RowCount(); ++row) {
            if (note.Cell(row, FeeCol::Compte) == QLatin1String(account))
                return row;
        }
        // Rows are numbered from 1, so 0 means that the account has no line.
        return 0;
    }
};

TEST_F(FeeCappingTest, CaptionsSplitsAndCappingLines)
{
    // The proportional emolument is reduced first, by no more than its own amount, and the
    // formalities bear the rest. For a base of 10 000 the ceiling is 1 000, so 5 000 must lose 4
    // 000: 2 000 from the sale, then 2 000 from the formalities. For a base of 500 the ceiling
    // would be 50, so the floor of 90 applies instead. A base of 99 995 gives 9 999.50, rounded to
    // 10 000, and nothing is adjusted.
    const struct {
        const char* base;
        const char* emolument;
        const char* formalities;
        const char* caption;
        int stage;
        double adjustment;
        const char* lines;
    } cases[] = {
        {"100000", "12000", "500",
         "Emoluments de 12 500,00 EUR à ramener à 10 000,00 EUR (maximum 10 % de "
         "l'assiette), soit un ajustement de "
         "-2 500,00 EUR.",
         2, -2500,
         "70620100:12 000,00 70620190:-2 500,00 70612000:500,00 44570000:2 "
         "000,00"},
        {"10000", "2000", "3000",
         "Emoluments de 5 000,00 EUR à ramener à 1 000,00 EUR (maximum 10 % de "
         "l'assiette), soit un ajustement de "
         "2@000,00 + 2@000,00 = -4@000,00 EUR.",
         2, -4000,
         "70620100:2 000,00 70620190:-2 000,00 70612000:3 000,00 70612900:-2 "
         "000,00 44570000:200,00"},
        {"500", "200", "",
         "Emoluments de 200,00 EUR à ramener au minimum de 90,00 EUR, soit un "
         "ajustement de -110,00 EUR.",
         2, -110, "70620100:200,00 70620190:-110,00 44570000:18,00"},
        {"500", "60", "60",
         "Emoluments de 120,00 EUR à ramener au minimum de 90,00 EUR, soit un "
         "ajustement de -30,00 EUR.",
         2, -30, "70620100:60,00 70620190:-30,00 70612000:60,00 44570000:18,00"},
        {"800", "80", "",
         "Emoluments de 80,00 EUR à porter au minimum de 90,00 EUR, soit un "
         "ajustement de 10,00 EUR.",
         2, 10, "70620100:80,00 70620190:10,00 44570000:18,00"},
        // Below the floor whatever the ceiling says: raised.
        {"100", "50", "20",
         "Emoluments de 70,00 EUR à porter au minimum de 90,00 EUR, soit un "
         "ajustement de 20,00 EUR.",
         2, 20, "70620100:50,00 70620190:20,00 70612000:20,00 44570000:18,00"},
        // Half a unit of ceiling rounds up.
        {"99995", "10000", "", "Les émoluments de 10 000,00 EUR ne requièrent pas d'écrêtement.", 1, 0,
         "70620100:10 000,00 44570000:2 000,00"},
        {"100000", "5000", "500", "Les émoluments de 5 500,00 EUR ne requièrent pas d'écrêtement.", 1, 0,
         "70620100:5 000,00 70612000:500,00 44570000:1 100,00"},
    };
    for (const auto& c : cases) {
        note.Clear();
        // A fresh header removes the stage and text of the previous case. It also clears the
        // tariff and the loaded flag, so both are set again before any line is computed.
        note.header = {};
        Tariff(0, "15/06/2022");
        note.header.lignesChargees = true;
        Sale(c.base, c.emolument, c.formalities);
        // As the last line, it is computed with the dependents. Its total follows the capped
        // emoluments: 2 000 is 20 % of 10 000, not of 12 500.
        Line("44570000", "TVA", "TOT706", "", "TVA");
        Compute();
        const QString caption = QString::fromUtf8(c.caption).replace(u'@', kNbsp);
        EXPECT_EQ(note.capping.caption, caption) << c.base << " " << c.emolument;
        EXPECT_EQ(note.header.ecretText, caption);
        EXPECT_TRUE(note.capping.visible);
        EXPECT_EQ(note.header.ecretStade, c.stage) << c.base;
        EXPECT_DOUBLE_EQ(note.header.ecretMtAjust, c.adjustment) << c.base;
        EXPECT_EQ(Lines(), QString::fromUtf8(c.lines)) << c.base << " " << c.emolument;
        // The "Ecrêter" button stays hidden: the capping lines carry the capping.
        EXPECT_FALSE(note.capping.postShown);
        EXPECT_FALSE(note.capping.postedNotice);
    }
}

TEST_F(FeeCappingTest, CappingLineColumnsAndTooltip)
{
    Sale("10000", "2000", "3000");
    Compute();
    EXPECT_EQ(note.capping.tooltip, u"Emol. prop. : 2 000,00 + Emol. formalités : 3 000,00"_qs);
    EXPECT_DOUBLE_EQ(note.header.ecretBase706, 5000);
    EXPECT_EQ(note.capping.lineLabel, u"ÉMOL. DE 5 000,00 EUR RAMENÉS À 1 000,00 EUR"_qs);
    EXPECT_DOUBLE_EQ(note.capping.proportionalPart, -2000);
    EXPECT_DOUBLE_EQ(note.capping.formalityPart, -2000);
    const int proportional = RowOf("70620190");
    // The capping line comes directly after the sale it corrects, ahead of the formalities.
    ASSERT_EQ(proportional, 2);
    EXPECT_EQ(note.Cell(proportional, FeeCol::Nature), u"ÉCRÊTEMENT ÉMOL. PROPORTIONNELS"_qs);
    // The quantity carries the sign: -1 x 2 000,00 makes the total of -2 000,00.
    EXPECT_EQ(note.Cell(proportional, FeeCol::Qte), u"-1"_qs);
    EXPECT_EQ(note.Cell(proportional, FeeCol::Tarif), u"A. 444-175"_qs);
    EXPECT_EQ(note.Cell(proportional, FeeCol::Prix), u"2 000,00"_qs);
    EXPECT_EQ(note.Cell(proportional, FeeCol::Num), u"02"_qs);
    EXPECT_EQ(note.ColourClass(proportional), 3);
    const int formalities = RowOf("70612900");
    EXPECT_EQ(note.Cell(formalities, FeeCol::Nature), u"ÉCRÊTEMENT ÉMOL. DE FORMALITÉS"_qs);
    EXPECT_NE(note.Cell(proportional, FeeCol::Id), note.Cell(formalities, FeeCol::Id));
    EXPECT_TRUE(note.header.modif);

    // A larger base: the capping lines follow, then go once they carry nothing.
    note.SetCell(1, FeeCol::Qte, u"30000"_qs);
    // The ceiling is now 3 000 for emoluments of 5 000. The sale alone can bear the 2 000 of
    // difference, so the formality capping line goes.
    note.SetCurrentRow(1);
    kvb::CalculLine(note, true);
    EXPECT_EQ(Lines(), u"70620100:2 000,00 70620190:-2 000,00 70612000:3 000,00"_qs);
    note.SetCell(1, FeeCol::Qte, u"100000"_qs);
    kvb::CalculLine(note, true);
    EXPECT_EQ(Lines(), u"70620100:2 000,00 70612000:3 000,00"_qs);
    // Removing lines must leave the user on the row being edited.
    EXPECT_EQ(note.CurrentRow(), 1);
}

TEST_F(FeeCappingTest, ANoteOfTwoLinesKeepsItsEmptyCappingLine)
{
    // 5 000 is under the ceiling of 10 000, so nothing is due; the capping line still stays, with
    // neither quantity nor total.
    Sale("100000", "5000", "");
    Compute();
    EXPECT_EQ(Lines(), u"70620100:5 000,00 70620190:"_qs);
    EXPECT_EQ(note.Cell(2, FeeCol::Qte), QString());
}

TEST_F(FeeCappingTest, NotApplicableWithoutACappableSale)
{
    // The account is the one used for a sale, but article 41 is not cappable: the article counts
    // as well as the account.
    Line("70620100", "Mainlevée", "1000", "41", "(selon barême)");
    Line("70612000", "Formalités", "1", "43", "500");
    Line("70641000", "Honoraires", "1", "", "100");
    Compute();
    // The explanation goes to the hidden panel only; the header text, which belongs to the note,
    // stays empty.
    EXPECT_EQ(note.capping.caption, u"Non applicable aux émoluments de cette taxe."_qs);
    EXPECT_FALSE(note.capping.visible);
    EXPECT_EQ(note.header.ecretStade, 1);
    EXPECT_EQ(note.header.ecretText, QString());
    EXPECT_EQ(note.capping.tooltip, QString());
    EXPECT_EQ(note.RowCount(), 3);
    EXPECT_FALSE(kvb::CalculEcretement(note));
}

TEST_F(FeeCappingTest, NothingUnderThe1978Decree)
{
    Tariff(2, "15/06/2003");
    // A marker that any run of the capping would overwrite. It survives although 12 000 exceeds 10
    // % of the base.
    note.capping.caption = u"avant"_qs;
    Line("70620100", "Vente", "100000", "40", "12000");
    Compute();
    EXPECT_EQ(note.capping.caption, u"avant"_qs);
    EXPECT_EQ(note.RowCount(), 1);
    EXPECT_EQ(note.header.ecretStade, 0);
}

TEST_F(FeeCappingTest, FiguresWithoutThePanelCountTheFormalityCapping)
{
    Sale("10000", "2000", "3000");
    Compute();
    // The sale still counts for 2 000, without its own capping line, and the formalities for 1
    // 000. That makes 3 000 against a ceiling of 1 000, hence -2 000.
    note.header.ecretStade = 0;
    EXPECT_TRUE(kvb::CalculEcretement(note));
    // F now holds the formality capping line: 3 000 - 2 000.
    EXPECT_DOUBLE_EQ(note.header.ecretBase706, 3000);
    EXPECT_DOUBLE_EQ(note.header.ecretMtAjust, -2000);
    EXPECT_EQ(note.header.ecretStade, 2);
}

TEST_F(FeeCappingTest, ANoteOpenedWithItsCappingPostedShowsFrozen)
{
    // Both stages are set to 3, the state ComptabiliseEcretement leaves in the header.
    note.header.ecretStadeInitial = 3;
    note.header.ecretStade = 3;
    note.header.ecretText = u"Emoluments de 12 500,00 EUR ramenés à 10 000,00 EUR."_qs;
    const int sale = Line("70620100", "Vente", "100000", "40", "12000");
    // The total is written by hand because the lines of a posted capping are no longer computed.
    note.SetCell(sale, FeeCol::Total, u"12 000,00"_qs);
    const int capping = Line("70620190", "ÉCRÊTEMENT ÉMOL. PROPORTIONNELS", "-1", "", "2 500,00");
    note.SetCell(capping, FeeCol::Total, u"-2 500,00"_qs);
    const int fee = Line("70641000", "Honoraires", "1", "", "100");
    note.SetCurrentRow(fee);
    kvb::CalculLine(note, true);
    EXPECT_EQ(note.capping.caption, note.header.ecretText);
    EXPECT_TRUE(note.capping.visible);
    // The notice is for a note opened with its capping already posted; posting during the session
    // does not raise it.
    EXPECT_TRUE(note.capping.postedNotice);
    EXPECT_FALSE(note.capping.postShown);
    EXPECT_EQ(Lines(), u"70620100:12 000,00 70620190:-2 500,00 70641000:100,00"_qs);
    // The freeze covers the sale and its capping line. The fee on 70641000 stays open to changes
    // and is still computed.
    EXPECT_EQ(note.Cell(sale, FeeCol::PasMod), u"1"_qs);
    EXPECT_EQ(note.Cell(capping, FeeCol::PasMod), u"1"_qs);
    EXPECT_EQ(note.Cell(fee, FeeCol::PasMod), QString());
    EXPECT_TRUE(note.Greyed(sale, FeeCol::Qte));
    // A new base on the sale changes nothing.
    note.SetCell(sale, FeeCol::Qte, u"50000"_qs);
    note.SetCurrentRow(sale);
    kvb::CalculLine(note, true);
    EXPECT_EQ(Lines(), u"70620100:12 000,00 70620190:-2 500,00 70641000:100,00"_qs);
}

TEST_F(FeeCappingTest, PostingPutsTheExplanationInThePastAndFreezes)
{
    // Posting turns "à ramener" into "ramenés" and "à porter" into "portés"; the amounts do not
    // change.
    const struct {
        const char* base;
        const char* emolument;
        const char* posted;
    } cases[] = {
        {"100000", "12000",
         "Emoluments de 12 000,00 EUR ramenés à 10 000,00 EUR (maximum 10 % de "
         "l'assiette), soit un ajustement de "
         "-2 000,00 EUR."},
        {"800", "80",
         "Emoluments de 80,00 EUR portés au minimum de 90,00 EUR, soit un "
         "ajustement de 10,00 EUR."},
    };
    for (const auto& c : cases) {
        note.Clear();
        note.header = {};
        Tariff(0, "15/06/2022");
        note.header.lignesChargees = true;
        Sale(c.base, c.emolument, "");
        Line("70641000", "Honoraires", "1", "", "100");
        Compute();
        const QString before = Lines();
        // Works on the caption and stage left by Compute, so the note has to be computed first.
        kvb::ComptabiliseEcretement(note);
        EXPECT_EQ(note.header.ecretText, QString::fromUtf8(c.posted));
        EXPECT_EQ(note.capping.caption, note.header.ecretText);
        EXPECT_EQ(note.header.ecretStade, 3);
        EXPECT_EQ(note.header.ecretStadeInitial, 3);
        EXPECT_FALSE(note.capping.postedNotice);
        EXPECT_EQ(Lines(), before);
        // A price of 1 would normally call for a new adjustment up to the floor of 90; at stage 3
        // no line moves.
        note.SetCell(1, FeeCol::Prix, u"1"_qs);
        note.SetCurrentRow(1);
        kvb::CalculLine(note, true);
        EXPECT_EQ(Lines(), before) << c.base;
    }
}

} // namespace
