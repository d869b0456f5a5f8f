/*
 * Fills a test database with former fee lines, formalities and accounts, and checks what the
 * searches for a line to add offer from them. The fixture inserts former lines and flattens the
 * rows found to text, so that a test can compare whole lists with their order. The kind of line
 * decides which accounts are searched, and typed text has to match literally both in the accounts
 * and in the history.
 */
#include "fees/tariff/addlinechoice.h"
#include "fees/tariff/addlinesources.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::AddLineKind;

class AddLineSources : public kvbtest::TariffSchemaTest {
protected:
    // A null "invoice" stores SQL NULL, which is distinct from the empty text; the history must
    // leave out both. The label is read as UTF-8 and may hold accents, the other texts as Latin-1.
    void Line(const char* account, const char* label, const char* price, const QDate& date, const char* invoice = "F00012",
              const char* serie = "")
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, LIB, STAT, SERIE, PRIX, DATEKVB, NUMFAC) VALUES (1, ?, ?, '', ?, ?, ?, ?)",
                   {QString::fromLatin1(account), QString::fromUtf8(label), QString::fromLatin1(serie), QString::fromLatin1(price),
                    date, invoice == nullptr ? platform::Variant::Null() : platform::Variant(QString::fromLatin1(invoice))});
    }

    QStringList history(AddLineKind kind, const QString& text)
    {
        QStringList rows;
        for (const kvb::AddLineRow& row : kvb::SearchAddLineHistory(kind, text))
            rows << row.account + QLatin1Char('|') + row.nature + QLatin1Char('|') + row.prix + QLatin1Char('|') + row.date;
        return rows;
    }
};

TEST_F(AddLineSources, EachFormerLineIsListedOnceWithItsLatestDateWithinTwelveMonths)
{
    Line("70611000", "ACTE DE VENTE", "100", QDate(2023, 6, 1));
    Line("70611000", "ACTE DE VENTE", "100", QDate(2024, 2, 1));
    // The doubled space does not make another line: this row joins the two above, and the latest
    // date of the three, 1 February 2024, is shown. The next one differs in price and is listed
    // apart.
    Line("70611000", "ACTE  DE VENTE", "100", QDate(2023, 9, 1));
    // This date is the limit: 15 March 2023 is still within the twelve months, while the line of
    // 14 March below is not.
    Line("70611000", "ACTE DE VENTE", "120", QDate(2023, 3, 15));
    Line("70611000", "ACTE DE VENTE ANCIEN", "90", QDate(2023, 3, 14));
    Line("70611000", "ACTE DE VENTE SANS FACTURE", "80", QDate(2024, 1, 1), "F00000");
    Line("70611000", "ACTE DE VENTE NON FACTURE", "80", QDate(2024, 1, 1), "");
    Line("70611000", "ACTE DE VENTE NUL", "80", QDate(2024, 1, 1), nullptr);
    Line("70611000", "ACTE DE VENTE SANS PRIX", "", QDate(2024, 1, 1));
    Line("70620000", "ACTE DE VENTE PROPORTIONNEL", "1", QDate(2024, 1, 1));
    EXPECT_EQ(history(AddLineKind::EmolFixeActe, "vente"),
              QStringList({"70611000|ACTE DE VENTE|100|01/02/2024", "70611000|ACTE DE VENTE|120|15/03/2023"}));
    // Text made only of spaces finds nothing instead of listing the whole history.
    EXPECT_TRUE(history(AddLineKind::EmolFixeActe, "  ").isEmpty());
    EXPECT_EQ(history(AddLineKind::EmolProportionnel, "vente").size(), 1);
}

TEST_F(AddLineSources, TheHistoryTextIsBoundAndTheTreasuryLeavesTheCapitalGainsAccountOut)
{
    // Preference 209 names the account to leave out. Both labels contain the typed text, so the
    // single row found shows that the account was excluded.
    kvb::WritePref(kvb::Pref(209), QStringLiteral("44270000"));
    Line("44210000", "DROITS D'ENREGISTREMENT", "10", QDate(2024, 1, 1));
    Line("44270000", "PLUS-VALUE D'ENREGISTREMENT", "10", QDate(2024, 1, 1));
    EXPECT_EQ(history(AddLineKind::Tresor, "d'enreg").size(), 1);
    // The quotes are looked for as they stand, and no label holds them in that form.
    EXPECT_TRUE(history(AddLineKind::Tresor, "' OR ''='").isEmpty());
}

TEST_F(AddLineSources, FormalitiesCarryTheirLatestTariffAndMatchPlainE)
{
    // Of two values for the same tariff the later one counts, so the price is 7. TJJ has no value
    // at all and is still listed, with an empty price.
    Variable("TII", "5", "01/01/2020", 1);
    Variable("TII", "7", "01/01/2023", 1);
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TII', 'ÉTAT HYPOTHÉCAIRE', 1)");
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TJJ', 'REQUISITION', 0)");
    const std::vector<kvb::AddLineRow> rows = kvb::ReadAddLineFormalities();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nature, "REQUISITION") << "the office's lines before the standard ones";
    EXPECT_EQ(rows[0].prix, "");
    EXPECT_EQ(rows[1].account, "70612000");
    EXPECT_EQ(rows[1].prix, "7");
    // Accents are ignored when matching, so ETAT finds "ÉTAT", but small letters do not find
    // capitals. An empty filter keeps every row.
    EXPECT_EQ(kvb::FilterAddLineFormalities(rows, "ETAT").size(), 1u);
    EXPECT_EQ(kvb::FilterAddLineFormalities(rows, "HYPOTHE").size(), 1u);
    EXPECT_TRUE(kvb::FilterAddLineFormalities(rows, "etat").empty()) << "case is kept";
    EXPECT_EQ(kvb::FilterAddLineFormalities(rows, "").size(), 2u);
}

TEST_F(AddLineSources, ParameterFourHundredTwentyTwoRefusesItsPrefixesUpToAnEmptyItem)
{
    // The items are prefixes of accounts: 7062019 refuses 70620190. The empty item between the two
    // slashes ends the list, so 7064 after it has no effect.
    kvb::WritePref(kvb::Pref(422), QStringLiteral("70611/7062019//7064"));
    EXPECT_TRUE(kvb::IsAccountIncompatible2016("70611000"));
    EXPECT_TRUE(kvb::IsAccountIncompatible2016("70620190"));
    EXPECT_FALSE(kvb::IsAccountIncompatible2016("70640000")) << "read up to the first empty item";
    EXPECT_FALSE(kvb::IsAccountIncompatible2016("70612000"));
}

// The typed text matches itself: "[" is no broken pattern, "?", "#", "*" and "%" no wildcards.
TEST_F(AddLineSources, TypedTextMatchesItselfInBothSearches)
{
    const char* const labels[] = {"HONORAIRE [A]", "HONORAIRE 50%", "HONORAIRE ? #1 *", "HONORAIRE B2"};
    int number = 1;
    for (const char* label : labels) {
        // The accounts 70640001 to 70640004 carry the same labels as the former lines, so one
        // expected count serves both searches.
        db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE, CLOSAISIE) VALUES (?, ?, '', 0, 0)",
                   {QStringLiteral("7064000%1").arg(number++), QString::fromLatin1(label)});
        Line("70640000", label, "10", QDate(2024, 1, 1));
    }
    // "B#" must find nothing: as a pattern it would match "B2", since # stands for a digit there.
    // Likewise "[!A]" would match nearly every label, and a lone "[" would be an unfinished
    // pattern.
    const struct {
        const char* typed;
        int found;
    } cases[] = {{"[A]", 1}, {"[", 1}, {"]", 1}, {"[!A]", 0}, {"?", 1}, {"#", 1}, {"#1", 1}, {"B#", 0}, {"*", 1}, {"%", 1},
                 {"_", 0},   {"honoraire", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(int(kvb::SearchAddLineAccounts(AddLineKind::Honoraire, 0, QString::fromLatin1(c.typed)).size()), c.found);
        EXPECT_EQ(history(AddLineKind::Honoraire, QString::fromLatin1(c.typed)).size(), c.found);
    }
}

TEST_F(AddLineSources, KindsFilterTheirAccounts)
{
    // The number narrows an article to its accounts and leaves out 706129; with 0 there is no
    // condition at all. The last argument replaces the column name NCPT, so the same filter can
    // serve a table that names its account CPT.
    EXPECT_EQ(kvb::AddLineAccountFilter(AddLineKind::Article, 3).sql, "AND (NCPT LIKE '70612*' AND NCPT NOT LIKE '706129*')");
    EXPECT_TRUE(kvb::AddLineAccountFilter(AddLineKind::Article, 0).sql.isEmpty());
    EXPECT_EQ(kvb::AddLineAccountFilter(AddLineKind::Honoraire, 0, "CPT").sql, "AND (CPT LIKE '7064*')");
}

} // namespace
