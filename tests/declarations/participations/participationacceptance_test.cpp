// The ACCNOT2 note's start from a participation to receive: header values, plain brackets as
// typed, tariff-based ones kept only when they carry something, the emolument standing for a nil
// base and evaluated before the percentage.
#include "declarations/participations/participationacceptance.h"
#include "tests/declarations/participations/participationsfixture.h"

#include <gtest/gtest.h>

namespace {

class ParticipationAcceptanceTest : public kvbtest::ParticipationsTest {};

TEST_F(ParticipationAcceptanceTest, HeaderAndPlainBrackets)
{
    const qint32 num = toReceive(notaryA, QDate(2026, 1, 10), 80);
    db.Execute("UPDATE PARTAR SET IDECRET=2, ITARIF=0, ITYPETAUX=1, LIBHON1='ACTE', ASS1=100, SERIE1='S1', COEFF1='1', "
               "PRC1='50 %' WHERE NUM=?",
               {num});
    const std::optional<kvb::ParticipationAcceptance> read = kvb::ReadParticipationAcceptance(num);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->account, notaryA);
    EXPECT_EQ(read->ref, "XXX/YY");
    EXPECT_EQ(read->date, "10/01/2026");
    EXPECT_EQ(read->affaire, "VENTE");
    EXPECT_EQ(read->decree, 2);
    EXPECT_EQ(read->vatKind, 1);
    const kvb::FeeParticipationShare& first = read->shares[0];
    EXPECT_EQ(first.label, "ACTE");
    EXPECT_EQ(first.base, "100");
    EXPECT_EQ(first.series, "S1");
    EXPECT_EQ(first.coefficient, "1");
    EXPECT_EQ(first.percentage, "50 %");
    EXPECT_EQ(read->shares[1].base, "");
    EXPECT_FALSE(kvb::ReadParticipationAcceptance(num + 100).has_value());
}

TEST_F(ParticipationAcceptanceTest, TariffBasedBrackets)
{
    const qint32 num = toReceive(notaryA, QDate(2026, 1, 10), 80);
    db.Execute("UPDATE PARTAR SET ITARIF=1, "
               "LIBHON1='SANS RIEN', ASS1=100, SERIE1='S1', COEFF1='0', EMOL1='', PRC1='50', "
               "LIBHON2='PAR COEFFICIENT', ASS2=200, SERIE2='S2', COEFF2='2', EMOL2='80', PRC2='25', "
               "LIBHON3='ARTICLE', ASS3=0, SERIE3='A. 444-175', COEFF3='', EMOL3='150', PRC3='50', "
               "LIBHON4='FORMULE', ASS4=0, SERIE4='', COEFF4='', EMOL4='2*100', PRC4='10', "
               "LIBHON5='NEGATIF', ASS5=10, SERIE5='', COEFF5='', EMOL5='-5', PRC5='10' WHERE NUM=?",
               {num});
    const std::optional<kvb::ParticipationAcceptance> read = kvb::ReadParticipationAcceptance(num);
    ASSERT_TRUE(read.has_value());
    struct Case {
        int bracket;
        const char* label;
        const char* base;
        const char* series;
        const char* percentage;
    };
    const Case cases[] = {
        {1, "SANS RIEN", "", "", ""},
        {2, "PAR COEFFICIENT", "200", "S2", "80,00 * 25"},
        {3, "ARTICLE", "150", "A. 444-175", "150,00 * 50"},
        {4, "FORMULE", "2*100", "", "200,00 * 10"},
        {5, "NEGATIF", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bracket);
        const kvb::FeeParticipationShare& share = read->shares[std::size_t(c.bracket - 1)];
        EXPECT_EQ(share.label, c.label);
        EXPECT_EQ(share.base, c.base);
        EXPECT_EQ(share.series, c.series);
        EXPECT_EQ(share.coefficient, "");
        EXPECT_EQ(share.percentage, c.percentage);
    }
}

} // namespace
