#include "fees/notecommands/feenotelotchoice.h"
#include "fees/notecommands/feenoteprovision.h"
#include "fees/notecommands/feeprintchoices.h"
#include "tests/fees/note/feenotefixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::FeeNoteTest;

TEST(FeePrintChoices, DuplicatesAndTheStatementTicked)
{
    const struct {
        QStringList combo;
        bool closed;
        bool summary;
        QStringList invoices;
        bool definitive;
        bool provisional;
    } cases[] = {
        {{"Taxe"}, false, false, {}, false, true},
        {{"Taxe", "F00012", "A00003"}, false, true, {"Tous les duplicatas", "F00012", "A00003"}, false, false},
        {{"Taxe", "F00012"}, true, false, {"Tous les duplicatas", "F00012"}, true, false},
    };
    for (const auto& c : cases) {
        const kvb::FeePrintChoices choices = kvb::InitCombo3(c.combo, c.closed, c.summary);
        EXPECT_EQ(choices.invoices, c.invoices);
        EXPECT_EQ(choices.definitive, c.definitive);
        EXPECT_EQ(choices.provisional, c.provisional);
    }
}

TEST(FeeNoteLotText, TheChosenRowOrTheNoneRowUpperCased)
{
    EXPECT_EQ(kvb::FeeNoteLotText({u"00012"_qs, u"DUPONT - 12 RUE HAUTE - PARIS"_qs, 7}), u"DUPONT - 12 RUE HAUTE - PARIS"_qs);
    EXPECT_EQ(kvb::FeeNoteLotText({u"00000"_qs, u"Si cette taxe ne se rapporte pas à un lot"_qs, -1}),
              u"CETTE TAXE NE SE RAPPORTE PAS À UN LOT"_qs);
}

TEST_F(FeeNoteTest, TheProvisionIsReadAsAnAmountAndMarksTheNote)
{
    EXPECT_EQ(kvb::SetProvision(note, u"1500,5"_qs), u"1 500,50"_qs);
    EXPECT_DOUBLE_EQ(note.header.provision, 1500.5);
    EXPECT_TRUE(note.header.modif);
    note.header.modif = false;
    EXPECT_EQ(kvb::SetProvision(note, u"1 500,50"_qs), u"1 500,50"_qs);
    EXPECT_FALSE(note.header.modif) << "unchanged";
}

TEST_F(FeeNoteTest, TheLotsOfARentOwnerInABuilding)
{
    db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(40))");
    db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
    db.Execute("CREATE TABLE LOT (NUM COUNTER, NUMPROP LONG, NUMIMM LONG, NOLOT TEXT(5), ENTREE TEXT(10), BATIMENT TEXT(10), "
               "NIVEAU TEXT(10), PORTE TEXT(10))");
    db.Execute("CREATE TABLE IMMEUBLE (NUM COUNTER, [NO] TEXT(10), ADR TEXT(40), LOC TEXT(40))");
    db.Execute("CREATE TABLE BAIL_LOT (NUM COUNTER, NUMLOT LONG, NUMBAIL LONG)");
    db.Execute("CREATE TABLE BAIL (NUM COUNTER, NUMLOC LONG, DTENTREE DATETIME)");
    db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB) VALUES ('00000001', '4112', 'DURAND')");
    db.Execute("INSERT INTO LOT (NUMPROP, NUMIMM, NOLOT) VALUES (1, 9, '00012')");
    std::vector<kvb::OwnerLotRow> rows = kvb::FeeNoteLotRows(1);
    ASSERT_EQ(rows.size(), 1U) << "a lot without its building is not offered";
    EXPECT_EQ(rows[0].number, u"00000"_qs);
    EXPECT_EQ(rows[0].description, u"Si cette taxe ne se rapporte pas à un lot"_qs);
    EXPECT_EQ(rows[0].num, -1);
    db.Execute("INSERT INTO IMMEUBLE ([NO], ADR, LOC) VALUES ('12', 'RUE HAUTE', 'PARIS')");
    db.Execute("UPDATE LOT SET NUMIMM=1");
    rows = kvb::FeeNoteLotRows(1);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].number, u"00012"_qs);
    EXPECT_EQ(kvb::FeeNoteLotText(rows[1]), u"12 RUE HAUTE - PARIS"_qs);
}

} // namespace
