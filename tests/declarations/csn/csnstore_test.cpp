#include "declarations/csn/csnstore.h"

#include "core/records/declarations/ficcsntext.h"
#include "platform/db/recordset/recordset.h"
#include "tests/declarations/csn/csnfixture.h"

#include <gtest/gtest.h>

namespace {

class CsnStore : public kvbtest::CsnOfficeTest {
protected:
    int typeOf(const QString& code)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TYPE FROM FICCSN WHERE LCODE=?"), 0, {code});
        const int type = rs.Eof() ? -99 : platform::CInt(rs.Value(u"TYPE"));
        rs.Close();
        return type;
    }
    int rowsOf(const QString& code)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM FICCSN WHERE LCODE=?"), 0, {code});
        const int n = platform::CInt(rs.Value(u"N"));
        rs.Close();
        return n;
    }
};

TEST_F(CsnStore, FirstOpeningStartsTheYearFromTheParameters)
{
    feeNote("01/01/2024", 1);
    feeNote("31/12/2024", 1);
    feeNote("15/06/2024", 0);
    feeNote("31/12/2023", 1);
    const kvb::CsnForm form = kvb::LoadCsnForm(db);
    const std::vector<std::pair<int, QString>> expected{
        {2, "MAITRE DURAND"}, {3, "1 RUE DU PORT"}, {4, "BP 12"},      {5, "44000"},        {6, "NANTES"},
        {7, "0240000000"},    {8, "0240000001"},    {9, "440123"},     {10, "44012"},       {11, "123456789"},
        {12, "2024"},         {13, "01/01/2024"},   {14, "31/12/2024"}, {16, "2"},          {15, ""},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(form.text(number), text) << number;
    // "MAITRE …": a personal office of one notary.
    EXPECT_TRUE(form.option(kvb::csnIndividuel));
    EXPECT_EQ(form.text(25), QStringLiteral("1"));
}

TEST_F(CsnStore, EveryFieldComesBackWithItsType)
{
    kvb::CsnForm saved;
    for (const kvb::CsnField& field : kvb::CsnFields()) {
        if (field.kind == kvb::CsnKind::Option)
            saved.options[field.number] = field.number % 2 == 0;
        else
            saved.texts[field.number] = QStringLiteral("v%1").arg(field.number);
    }
    saved.texts[12] = QStringLiteral("2024");
    saved.texts[16] = QStringLiteral("4");
    saved.options[kvb::csnIndividuel] = false;
    kvb::SaveCsnForm(saved, db);
    const kvb::CsnForm loaded = kvb::LoadCsnForm(db);
    for (const kvb::CsnField& field : kvb::CsnFields()) {
        if (field.kind == kvb::CsnKind::Option)
            EXPECT_EQ(loaded.option(field.number), saved.option(field.number)) << field.number;
        else if (field.number != 2) // the office name is always read again
            EXPECT_EQ(loaded.text(field.number), saved.text(field.number)) << field.number;
    }
    EXPECT_EQ(loaded.text(2), QStringLiteral("MAITRE DURAND"));
    EXPECT_EQ(typeOf("L3"), 0);
    EXPECT_EQ(typeOf("L12"), -2);
    EXPECT_EQ(typeOf("L302"), -1);
    EXPECT_EQ(typeOf("L17"), 1);
    EXPECT_EQ(kvb::GetFicCsnText("L18"), QStringLiteral("1"));
    // A second save rewrites the rows in place.
    kvb::SaveCsnForm(saved, db);
    EXPECT_EQ(rowsOf("L601"), 1);
}

TEST_F(CsnStore, AnIndividualOfficeStoresItsNotaryCountEmpty)
{
    kvb::CsnForm form = kvb::LoadCsnForm(db);
    ASSERT_TRUE(form.option(kvb::csnIndividuel));
    kvb::SaveCsnForm(form, db);
    EXPECT_EQ(kvb::GetFicCsnText("L25"), QString());
    EXPECT_EQ(kvb::LoadCsnForm(db).text(25), QStringLiteral("1"));
}

TEST_F(CsnStore, NewYearKeepsOnlyCarriedValues)
{
    kvb::CsnForm form = kvb::LoadCsnForm(db);
    form.options[kvb::csnIndividuel] = false;
    form.options[kvb::csnSelarl] = true;
    form.texts[15] = QStringLiteral("120");
    form.texts[16] = QStringLiteral("9");
    form.texts[28] = QStringLiteral("6");
    form.texts[27] = QStringLiteral("1");
    form.texts[72] = QStringLiteral("DURAND PAUL");
    form.texts[141] = QStringLiteral("Docteur en droit");
    form.texts[302] = QStringLiteral("1 000,00");
    form.texts[301] = QStringLiteral("DURAND PAUL");
    form.texts[601] = QStringLiteral("5,00");
    kvb::SaveCsnForm(form, db);
    // The annual closing deletes the year.
    db.Execute("DELETE FROM FICCSN WHERE LCODE='L12'");
    kvb::WritePref(kvb::Pref::DateComptable, "31/12/2025");
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2025");
    const kvb::CsnForm next = kvb::LoadCsnForm(db);
    EXPECT_TRUE(next.option(kvb::csnSelarl));
    EXPECT_FALSE(next.option(kvb::csnIndividuel)); // no preset over a carried type
    EXPECT_EQ(next.text(28), QStringLiteral("6"));
    EXPECT_EQ(next.text(72), QStringLiteral("DURAND PAUL"));
    EXPECT_EQ(next.text(301), QStringLiteral("DURAND PAUL"));
    for (const int cleared : {15, 27, 141, 302, 601})
        EXPECT_EQ(next.text(cleared), QString()) << cleared;
    EXPECT_EQ(next.text(16), QStringLiteral("0"));
    EXPECT_EQ(next.text(12), QStringLiteral("2025"));
    EXPECT_EQ(next.text(13), QStringLiteral("01/01/2025"));
}

TEST_F(CsnStore, OldStoredAmountsAndPercentsAreReadBack)
{
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L12', '2024', -2)");
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L302', '1.234,56', -1)");
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L303', '12%', -1)");
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L15', '7.5', -1)");
    const kvb::CsnForm form = kvb::LoadCsnForm(db);
    EXPECT_EQ(form.text(302), QStringLiteral("1 234,56"));
    EXPECT_EQ(form.text(303), QStringLiteral("12"));
    EXPECT_EQ(form.text(15), QStringLiteral("7.5"));
}

TEST_F(CsnStore, PresetTypeFromTheOfficeName)
{
    const std::vector<std::pair<QString, int>> cases{{"MAITRE DURAND", kvb::csnIndividuel}, {"Essai notaire", kvb::csnIndividuel},
                                                     {"S.E.L.A.R.L. DURAND", kvb::csnSelarl}, {"SELAFA DU PORT", kvb::csnSelafa},
                                                     {"SCP DURAND ET MARTIN", kvb::csnScpIr}};
    for (const auto& [name, type] : cases) {
        kvb::WritePref(kvb::Pref::IntituleEtude, name);
        kvb::CsnForm form;
        kvb::InitCsnVar(form);
        EXPECT_EQ(kvb::CsnOfficeType(form), type) << name.toStdString();
    }
}

} // namespace
