// A new client account filled from the converted transfer request it is made for.
#include "accounts/card/requestprefill.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

// The civility is matched whatever its case, as "madame" shows. With none, the form of address is
// empty but the salutation falls back to "Madame, Monsieur", the same as for a couple, so a letter
// still has an opening.
TEST(RequestPrefill, CivilitiesGiveTheFormOfAddressAndTheSalutation)
{
    struct Case {
        const char* civility;
        const char* form;
        const char* salutation;
    };
    const Case cases[] = {
        {"MONSIEUR", "M.", "Monsieur"},
        {"madame", "Mme", "Madame"},
        {"MADEMOISELLE", "Mlle", "Mademoiselle"},
        {"MONSIEUR ET MADAME", "M. et Mme", "Madame, Monsieur"},
        {"MESSIEURS", "Messieurs", "Messieurs"},
        {"MESSIEURS ET MESDAMES", "Messieurs et Mesdames", "Mesdames, Messieurs"},
        {"MESDEMOISELLES", "Mesdemoiselles", "Mesdemoiselles"},
        {"", "", "Madame, Monsieur"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvb::RequestAddressForm(QString::fromLatin1(c.civility)), QString::fromLatin1(c.form)) << c.civility;
        EXPECT_EQ(kvb::RequestSalutation(QString::fromLatin1(c.civility)), QString::fromLatin1(c.salutation)) << c.civility;
    }
}

// Shortening depends on the whole line's length and on the type having several words. "3 ROUTE
// DEPARTEMENTALE DU PRE" has 29 characters and is kept; with "DU MOULIN" it reaches 32 and the
// type becomes "R.D.". BOULEVARD is a single word, so its line stays whole at 41 characters. Empty
// parts leave no double space.
TEST(RequestPrefill, AStreetLineTooLongTakesTheInitialsOfItsType)
{
    struct Case {
        const char* number;
        const char* extension;
        const char* type;
        const char* street;
        const char* line;
    };
    const Case cases[] = {
        {"12", "BIS", "RUE", "DES LILAS", "12 BIS RUE DES LILAS"},
        {"3", "", "ROUTE DEPARTEMENTALE", "DU PRE", "3 ROUTE DEPARTEMENTALE DU PRE"},
        {"3", "", "ROUTE DEPARTEMENTALE", "DU MOULIN", "3 R.D. DU MOULIN"},
        {"1", "", "BOULEVARD", "DU GENERAL DE GAULLE PROLONGE", "1 BOULEVARD DU GENERAL DE GAULLE PROLONGE"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::RequestStreetLine(c.number, c.extension, c.type, c.street), QString::fromLatin1(c.line)) << c.line;
}

class RequestPrefillFile : public kvbtest::TempTreeTest {};

// The address holds three lines. LIGNE2, LIGNE3 and the street already fill them, so the place
// name is added to the end of the street line instead of being lost.
TEST_F(RequestPrefillFile, APersonWithAPlaceNameAfterThreeFullLines)
{
    makeFile("data/DDV_TXT/ACTE_1_DDV.TXT",
             "[DEMANDE_VIREMENT]\r\nRESPONSABLE=ab/cd\r\nNOM_AFFAIRE=VENTE DUPONT\r\n"
             "[AFFAIRE]\r\nCIVILITE=Monsieur et Madame\r\nNOM=Dupont\r\nPRENOM1=Jean\r\nLIGNE2=RESIDENCE LES PINS\r\n"
             "LIGNE3=BATIMENT B\r\nVOIE_NUMERO=12\r\nVOIE_TYPE=RUE\r\nVOIE=DES LILAS\r\nLIEU_DIT=LE HAMEAU\r\n"
             "CODE_POSTAL=75001\r\nLOCALITE=PARIS\r\nPAYS=France\r\n");
    const kvb::RequestAccountPrefill prefill = kvb::ReadRequestAccountPrefill(path("data/DDV_TXT/ACTE_1_DDV.TXT"));
    // The name keeps the case of the file and puts the first name before the surname; the title is
    // in capitals with the surname first.
    EXPECT_EQ(prefill.name, "M. et Mme Jean Dupont");
    EXPECT_EQ(prefill.title, "DUPONT JEAN");
    EXPECT_EQ(prefill.reference, "AB/CD");
    EXPECT_EQ(prefill.address, (QStringList{"RESIDENCE LES PINS", "BATIMENT B", "12 RUE DES LILAS LE HAMEAU"}));
    EXPECT_EQ(prefill.postcode, "75001");
    EXPECT_EQ(prefill.town, "PARIS");
    // France is the home country and is left blank, whereas the Belgian company below keeps its
    // country, in capitals.
    EXPECT_EQ(prefill.country, "");
    EXPECT_EQ(prefill.matter, "VENTE DUPONT");
    EXPECT_EQ(prefill.salutation, "Madame, Monsieur");
}

// Without a civility or a surname, RAISON_SOCIALE gives the name, and "SOCIETE" goes before it in
// the name but not in the title. Two address lines are still free here, so the place name gets one
// of its own.
TEST_F(RequestPrefillFile, ACompanyAbroadAndAMissingFile)
{
    makeFile("data/R.TXT", "[AFFAIRE]\r\nRAISON_SOCIALE=Immo Sud\r\nVOIE=AVENUE LOUISE\r\nLIEU_DIT=IXELLES\r\nPAYS=Belgique\r\n");
    const kvb::RequestAccountPrefill company = kvb::ReadRequestAccountPrefill(path("data/R.TXT"));
    EXPECT_EQ(company.name, "SOCIETE Immo Sud");
    EXPECT_EQ(company.title, "IMMO SUD");
    EXPECT_EQ(company.address, (QStringList{"AVENUE LOUISE", "IXELLES"}));
    EXPECT_EQ(company.country, "BELGIQUE");
    EXPECT_EQ(company.salutation, "Madame, Monsieur");

    // An absent file gives an empty prefill and no exception, so the caller need not test for the
    // file first.
    const kvb::RequestAccountPrefill none = kvb::ReadRequestAccountPrefill(path("data/ABSENT.TXT"));
    EXPECT_TRUE(none.name.isEmpty());
    EXPECT_TRUE(none.title.isEmpty());
    EXPECT_TRUE(none.address.isEmpty());
}

} // namespace
