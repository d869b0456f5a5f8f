// Names without their titles: every title of the list, the length conditions, the company forms
// moved behind the name, the joint titles looked for after the first, capitals and small letters.
#include "rents/prints/namewithouttitle.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(NameWithoutTitle, TitlesCutInTheirOrder)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"MR ET MME DUPONT", "DUPONT"},
        {"Mme Durand", "Durand"},
        {"SARL LES PINS", "LES PINS (SARL)"},
        {"SELARL JURIS", "JURIS (SELARL)"},
        {"SCP MARTIN ET ASSOCIES", "MARTIN ET ASSOCIES (SCP)"},
        {"SCI DU PARC", "DU PARC (SCI)"},
        {"STE GENERALE", "GENERALE (STE)"},
        {"Sté Nouvelle", "Nouvelle (STE)"},
        {"MR DUPONT ET MME MARTIN", "DUPONT ET MME MARTIN"},
        {"MR ET MME DUPONT ET MLLE", "DUPONT ET MLLE"},
        {"MR X", "MR X"},
        {"MR XY", "XY"},
        {"MME X", "MME X"},
        {"MME XY", "XY"},
        {"MR  X", "X"}, // too short for "MR  ", long enough for "MR "
        {"MR  XY", "XY"},
        {"MONSIEUR PAUL", "PAUL"},
        {"Monsieur Paul", "Paul"},
        {"MAÎTRE LEBLANC", "LEBLANC"},
        {"Maître Leblanc", "Leblanc"},
        {"MAITRE LEBLANC", "LEBLANC"},
        {"M.MLLE   ROSE", "ROSE"},
        {"M DUVAL", "DUVAL"},
        {"M. DUVAL", "DUVAL"},
        {"MR. DUVAL", "DUVAL"},
        {"ME DUVAL", "DUVAL"},
        {"MR MME & FILS LEROY", "LEROY"},
        {"MR +M. MME LEROY", "LEROY"},
        {"MME VVE LEROY", "LEROY"},
        {"VVE LEROY", "LEROY"},
        {"CONSORTS LEROY", "LEROY"},
        {"MR & MME LEROY", "LEROY"},
        {"MRS ET MMES LEROY", "LEROY"},
        {"MRS LEROY", "LEROY"},
        {"S.A. TRANSPORTS", "TRANSPORTS"},
        {"SA TRANSPORTS", "TRANSPORTS"},
        {"MADAME   ROSE", "ROSE"},
        {"MR   ROSE", "ROSE"},
        {"LEROY PAUL", "LEROY PAUL"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetNomSansTitre(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
}

TEST(NameWithoutTitle, JointTitleAfterTheFirstOrAlone)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"MR & MR ET MME DUPONT", "DUPONT"},   // "MR & MR " then "ET MME "
        {"ET MME DUPONT", "DUPONT"},          // no title, the joint one alone
        {"& MME DUPONT", "DUPONT"},
        {"M. ET M.MLLE ROSE", "ROSE"},        // "M. " leaves "ET M.MLLE ROSE"
        {"SARL ET CTS LEROY", "LEROY (SARL)"}, // after a company form too
        {"MR DUPONT ET MR", "DUPONT ET MR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetNomSansTitre(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
}

} // namespace
