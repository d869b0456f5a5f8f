// The deed date of the header, and the template name against the offered list.
#include "fees/noteheader/feedecreechoice.h"
#include "fees/noteheader/feenotedate.h"
#include "fees/noteheader/feetemplatechoice.h"

#include "tests/fees/saving/feesavefixture.h"

namespace {

class FeeNoteDateTest : public kvbtest::FeeSaveTest {
protected:
    // A stored 2016-tariff note dated 15/06/2016.
    kvb::FeeDateContext Stored() const
    {
        kvb::FeeDateContext context;
        context.newNote = false;
        context.noteNum = 7;
        context.storedDate = "15/06/2016";
        context.millesimeTaxe = 1;
        context.msgDecret = "Décret !";
        return context;
    }
};

TEST_F(FeeNoteDateTest, NewNoteDates)
{
    const struct {
        const char* typed;
        bool accepted;
        const char* shown;
        const char* message;
    } cases[] = {
        {"15/3/22", true, "15/03/2022", ""},
        {"", false, "", "La date est obligatoire sous la forme JJ/MM/YYYY !"},
        {"45/45/45", false, "45/45/45", "La date est obligatoire sous la forme JJ/MM/YYYY !"},
        {"02/01/2023", false, "02/01/2023", "La date ne peut être supérieure à la date comptable !"},
    };
    for (const auto& c : cases) {
        const kvb::FeeDateCheck check = kvb::ValidFeeNoteDate(QString::fromUtf8(c.typed), {});
        EXPECT_EQ(check.accepted, c.accepted) << c.typed;
        EXPECT_EQ(check.date, QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(check.applyToNewNote, c.accepted);
    }
}

TEST_F(FeeNoteDateTest, AStoredNoteKeepsItsVatRate)
{
    kvb::FeeDateContext context = Stored();
    context.storedDate = "15/03/2013";
    context.millesimeTaxe = -1;
    const kvb::FeeDateCheck check = kvb::ValidFeeNoteDate("15/03/2014", context);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.date, "15/03/2013");
    EXPECT_EQ(check.message, "Un changement de date entraînant un changement de taux de TVA n'est pas autorisé !");
    EXPECT_TRUE(kvb::ValidFeeNoteDate("15/12/2013", context).accepted);
}

TEST_F(FeeNoteDateTest, TheVatRatesComparedAreReadAsTyped)
{
    // The rates of 2000 and 2014 as the "Variable de taxe" dialog lets them be typed.
    const struct {
        const char* before;
        const char* after;
        bool accepted;
    } cases[] = {
        {"0,196", "0,2", false},
        {"0.196", "0,2", false},
        {"0,2", "0.2", true},
        {"0,055", "0,1", false},
    };
    kvb::FeeDateContext context = Stored();
    context.storedDate = "15/03/2013";
    context.millesimeTaxe = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.after);
        db.Execute("UPDATE VARTAXE SET VALVAR=? WHERE NOMVAR='TVA' AND VALDATE=#01/01/2000#", {QString::fromLatin1(c.before)});
        db.Execute("UPDATE VARTAXE SET VALVAR=? WHERE NOMVAR='TVA' AND VALDATE=#01/01/2014#", {QString::fromLatin1(c.after)});
        EXPECT_EQ(kvb::ValidFeeNoteDate("15/03/2014", context).accepted, c.accepted);
    }
}

TEST_F(FeeNoteDateTest, AStoredNoteKeepsItsDecreeUnlessItHasValueUnitLines)
{
    kvb::FeeDateCheck check = kvb::ValidFeeNoteDate("15/03/2016", Stored());
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.date, "15/06/2016");
    EXPECT_EQ(check.message, "Décret !");
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, PRIX) VALUES (7, '70640000', '2 UV')");
    check = kvb::ValidFeeNoteDate("15/03/2016", Stored());
    EXPECT_TRUE(check.accepted);
    EXPECT_TRUE(check.decreeTo1978);
    EXPECT_TRUE(kvb::ValidFeeNoteDate("15/07/2016", Stored()).accepted);
}

TEST(ValidCan, NamesAnOfferedTemplate)
{
    const QStringList offered = {"TAXE", "VENTE"};
    EXPECT_EQ(kvb::ValidCan(" vente ", offered), 1);
    EXPECT_EQ(kvb::ValidCan("VENT", offered), -1);
    EXPECT_EQ(kvb::ValidCan("", offered), -1);
}

} // namespace

namespace {

TEST_F(FeeNoteDateTest, AStoredNoteShownKeepsItsDecree)
{
    Tariff(0, "15/06/2016");
    kvb::FeeDateContext context = Stored();
    const kvb::FeeDecreeChoice refused = kvb::ChooseFeeDecree(note, 2, context, 0);
    EXPECT_EQ(refused.option, 0);
    EXPECT_EQ(refused.message, "Décret !");
    EXPECT_EQ(note.header.millesime, 1);
    EXPECT_EQ(kvb::ChooseFeeDecree(note, 1, context, 0).message, ""); // the same tariff
    context.visible = false; // a note being opened selects its own decree
    EXPECT_EQ(kvb::ChooseFeeDecree(note, 2, context, 0).option, 2);
    EXPECT_EQ(note.header.millesime, 0);
    EXPECT_TRUE(note.header.modif);
}

} // namespace
