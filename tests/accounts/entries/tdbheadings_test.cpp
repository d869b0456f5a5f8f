/*
 * Checks which dashboard headings an account balance is counted under, and the message that tells
 * the user. The formula text and the lookup of grouping titles are both passed in, so no database
 * is needed. TdbHeadings returns one text per matching term, and TdbHeadingsMessage takes such a
 * list.
 */
#include "accounts/entries/tdbheadings.h"

#include <gtest/gtest.h>

namespace {

const QString formulas = "[TDB]\r\n"
                         "L01=+NUM5121'A1=Banque\r\n"
                         "L02=NUM4110 SC+NUM4112 SC'B1=Fonds détenus\r\n"
                         "L03=-CCL4110 SD'B2=Clients débiteurs\r\n"
                         "L04=+NUM4110[?] SD'SANSLIBELLE\r\n"
                         "L05=+TOT4110'C1=Total sans compte\r\n"
                         "commentaire sans signe égal\r\n";

// Titles by the key that stands between the quote and the equals sign. The title of B1 comes out
// in capitals above its heading, while "***" for B2 adds no grouping line.
QString grouping(const QString& key)
{
    return key == "B1" ? "fonds clients" : key == "B2" ? "***" : QString();
}

TEST(TdbHeadings, EachTermCountsByRootSignAndMode)
{
    struct Case {
        const char* account;
        double balance;
        QStringList headings;
    };
    // Roots match by prefix, so 51210000 falls under 5121 and 51300000 under nothing. A zero
    // balance is neither debit nor credit and matches no SC or SD term. The TOT4110 line never
    // yields a heading here, even for a 4110 account.
    const Case cases[] = {
        // A credit balance of a client: "SC" counts, "SD" does not.
        {"4110-000123", 150, {"Rubrique de regroupement : FONDS CLIENTS\rRubrique : Fonds détenus"}},
        // A debit balance: the "-CCL" term subtracts it, the "[?] SD" term adds it (a heading without label).
        {"4110-000123", -80, {"Rubrique : Clients débiteurs", ""}},
        {"51210000", -10, {"Rubrique : Banque"}},
        {"51300000", 500, {}},
        {"4110-000123", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::TdbHeadings(formulas, c.account, c.balance, grouping), c.headings) << c.account << " " << c.balance;
}

TEST(TdbHeadings, TheMessageSaysOneOrSeveralOrNone)
{
    EXPECT_EQ(kvb::TdbHeadingsMessage({"Rubrique : Banque"}, "51210000", "-10,00", " "),
              "Le solde de -10,00 du compte 51210000 est porté dans la rubrique suivante du tableau de bord :\r\r"
              "Rubrique : Banque");
    // The last argument is put in right after the account number, so it brings its own punctuation
    // and spacing; a single space is enough when there is nothing to add.
    EXPECT_EQ(kvb::TdbHeadingsMessage({"Rubrique : A", "Rubrique : B"}, "4110-1", "5,00",
                                      ", arrété à l'écriture n° 000012 du 03/02/2026, \r"),
              "Le solde de 5,00 du compte 4110-1, arrété à l'écriture n° 000012 du 03/02/2026, \rest porté dans les "
              "rubriques suivantes du tableau de bord :\r\rRubrique : A\r\rRubrique : B");
    EXPECT_EQ(kvb::TdbHeadingsMessage({}, "51300000", "0,00", " "),
              "Le compte 51300000 n'est porté dans aucune rubrique du tableau de bord !");
}

} // namespace
