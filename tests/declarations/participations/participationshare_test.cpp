// The amounts of a hand-entered participation under the three tariffs and the three VAT types:
// emolument computed, typed over or cleared, the share by percentage, the totals, and the minimum
// of the 1978 tariff offered, applied or declined.
#include "declarations/participations/participationshare.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

// Feeds share sheets to the calculation and compares the formatted texts it writes back.
// CalculTout fills each line's emolument and share and then the sheet totals, while
// ApplyShareMinimum works on a single line and puts its question through a callback. The fixture
// supplies the rates and one article per recent tariff, so the expected amounts follow from a few
// round numbers. The minimum tests use the 1978 tariff, chosen by decree option 2.
class ParticipationShareTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TVA", "0.2"}, {"TVAR", "0.1"}, {"TVAI", "0"}, {"CRP", "0.04"}, {"UV", "3.9"}, {"TAUXA", "0.05"}})
            Variable(QString::fromLatin1(name), QString::fromLatin1(value), QStringLiteral("01/01/2000"));
        // The same article is worth 125 in one tariff and 130 in the other, so the result reveals
        // which of them was read.
        Article({.prefix = "D2016_", .number = 12, .reference = "A. 444-12", .lib = "ACTE", .value = "125", .kind = 2});
        Article({.prefix = "D2020_", .number = 12, .reference = "A. 444-12", .lib = "ACTE", .value = "130", .kind = 2});
    }

    // The decree option picks the tariff: in the cases below 1 is 2016, 2 is 1978 and 3 is 2020.
    // The VAT type defaults to 0, the full rate.
    static kvb::ShareSheet sheet(int decree, int vat = 0)
    {
        kvb::ShareSheet s;
        s.decreeOption = decree;
        s.deedDate = QStringLiteral("10/06/2024");
        s.vatType = vat;
        return s;
    }
};

// The line is the state before the calculation. Its emol and theoretical values stand for an
// earlier result, possibly typed over, and the texts after it are what the calculation must leave.
struct ShareCase {
    const char* name;
    int decree;
    int vat;
    kvb::ShareLine line;
    const char* theoretical;
    const char* emol;
    const char* share;
    const char* crpcen;
    const char* tva;
    const char* total;
};

TEST_F(ParticipationShareTest, LinesAndTotalsByTariffAndVat)
{
    // First case: 2 times 125 gives 250, and 50 % of it a share of 125. CRPCEN at 4 % is 5 and is
    // deducted, VAT at 20 % of the share is 25, so the total is 125 - 5 + 25 = 145. A typed 300
    // beside a theoretical 250 is kept in 2016, but in 1978 a typed 900 is replaced by the
    // computed 500. A line that cannot be computed has blank amounts, while the sheet totals still
    // read 0,00.
    const ShareCase cases[] = {
        {"2016, fifty read as a percent", 1, 0, {.base = "2", .coeff = "12", .prc = "50"}, "250,00", "250,00", "125,00", "5,00",
         "25,00", "145,00"},
        {"2016, fifty percent written", 1, 0, {.base = "2", .coeff = "12", .prc = "50 %"}, "250,00", "250,00", "125,00", "5,00",
         "25,00", "145,00"},
        {"2016, no percentage: the whole emolument", 1, 0, {.base = "2", .coeff = "12"}, "250,00", "250,00", "250,00", "10,00",
         "50,00", "290,00"},
        {"2016, reduced VAT: no CRPCEN", 1, 1, {.base = "2", .coeff = "12", .prc = "50"}, "250,00", "250,00", "125,00", "0,00",
         "12,50", "137,50"},
        {"2016, zero VAT", 1, 2, {.base = "2", .coeff = "12", .prc = "50"}, "250,00", "250,00", "125,00", "0,00", "0,00",
         "125,00"},
        {"2016, typed emolument kept", 1, 0, {.base = "2", .coeff = "12", .prc = "50", .emol = "300,00", .theoretical = "250,00"},
         "250,00", "300,00", "150,00", "6,00", "30,00", "174,00"},
        {"2016, cleared emolument back to the computed one", 1, 0,
         {.base = "2", .coeff = "12", .prc = "50", .emol = "", .theoretical = "250,00"}, "250,00", "250,00", "125,00", "5,00",
         "25,00", "145,00"},
        {"2020 tariff's own value", 3, 0, {.base = "1", .coeff = "12", .prc = "50"}, "130,00", "130,00", "65,00", "2,60", "13,00",
         "75,40"},
        {"2020 without article", 3, 0, {.base = "1", .prc = "50"}, "", "", "", "0,00", "0,00", "0,00"},
        {"1978 series and coefficient", 2, 0, {.base = "10000", .serie = "TAUXA", .coeff = "2", .prc = "50"}, "1 000,00",
         "1 000,00", "500,00", "20,00", "100,00", "580,00"},
        {"1978 typed emolument not kept", 2, 0,
         {.base = "10000", .serie = "TAUXA", .emol = "900,00", .theoretical = "500,00"}, "500,00", "500,00", "500,00", "20,00",
         "100,00", "580,00"},
        {"nil base", 1, 0, {.prc = "50"}, "", "", "", "0,00", "0,00", "0,00"},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::ShareSheet s = sheet(c.decree, c.vat);
        s.lines[0] = c.line;
        kvb::CalculTout(s);
        EXPECT_EQ(s.lines[0].theoretical, QString::fromUtf8(c.theoretical));
        EXPECT_EQ(s.lines[0].emol, QString::fromUtf8(c.emol));
        EXPECT_EQ(s.lines[0].share, QString::fromUtf8(c.share));
        EXPECT_EQ(s.crpcen, QString::fromUtf8(c.crpcen));
        EXPECT_EQ(s.tva, QString::fromUtf8(c.tva));
        EXPECT_EQ(s.total, QString::fromUtf8(c.total));
    }
}

TEST_F(ParticipationShareTest, NoLineGivesFormattedZeros)
{
    // The totals must be written even when every line is blank, so that they never show as empty
    // text.
    kvb::ShareSheet s = sheet(0);
    kvb::CalculTout(s);
    for (const QString& total : {s.totHT, s.crpcen, s.tva, s.total})
        EXPECT_EQ(total, QStringLiteral("0,00"));
}

TEST_F(ParticipationShareTest, SharesOfSeveralLinesAddUp)
{
    kvb::ShareSheet s = sheet(1);
    s.lines[0] = {.base = "2", .coeff = "12", .prc = "50"};
    s.lines[6] = {.base = "1", .coeff = "12"};
    kvb::CalculTout(s);
    EXPECT_EQ(s.totHT, QStringLiteral("250,00"));
}

TEST_F(ParticipationShareTest, VatVariableByType)
{
    // The type is only an index to a variable name; with the values set up above the rates are 20
    // %, 10 % and 0.
    EXPECT_EQ(kvb::GetVarTVAType(0), QStringLiteral("TVA"));
    EXPECT_EQ(kvb::GetVarTVAType(1), QStringLiteral("TVAR"));
    EXPECT_EQ(kvb::GetVarTVAType(2), QStringLiteral("TVAI"));
}

TEST_F(ParticipationShareTest, MinimumOf1978OfferedAppliedOrDeclined)
{
    struct Case {
        const char* name;
        const char* base;
        bool withNil;
        bool answer;
        bool asked;
        bool rewritten;
    };
    // At a rate of 0.05 a base of 1000 gives 50, under the minimum of 78,00, and a base of 100000
    // gives 5 000, well above it. The last case has no base and must stay silent even with the nil
    // flag set.
    const Case cases[] = {
        {"below, applied", "1000", false, true, true, true},
        {"below, declined", "1000", false, false, true, false},
        {"above", "100000", false, true, false, false},
        {"nil base never asked", "", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::ShareSheet s = sheet(2);
        // The blanks around the nature are deliberate: it has to appear trimmed both in the
        // question and in the rewritten line.
        s.lines[0] = {.nature = " VENTE ", .base = c.base, .serie = "TAUXA"};
        QString question;
        // The callback plays the user. The question stays empty unless it is called, which is how
        // the test knows whether anything was asked. The return value tells whether the line was
        // changed, not whether it was below the minimum.
        const bool rewritten = kvb::ApplyShareMinimum(s, 0, c.withNil, [&](const QString& q) {
            question = q;
            return c.answer;
        });
        EXPECT_EQ(rewritten, c.rewritten);
        EXPECT_EQ(!question.isEmpty(), c.asked);
        if (c.asked)
            EXPECT_EQ(question, QStringLiteral("La ligne 'VENTE' - Assiette : 1 000,00 donne un émolument de 50,00, inférieur au "
                                               "minimum.\r\nVoulez-vous lui appliquer le minimum ?"));
        if (c.rewritten) {
            // The original base survives only in the nature text, because the base itself is
            // overwritten by the minimum. With the series cleared and a coefficient of 1, the line
            // is worth 78 by itself.
            EXPECT_EQ(s.lines[0].nature, QStringLiteral("VENTE SUR 1 000,00"));
            EXPECT_EQ(s.lines[0].serie, QString());
            EXPECT_EQ(s.lines[0].coeff, QStringLiteral("1"));
            EXPECT_EQ(s.lines[0].base, QStringLiteral("78,00"));
            EXPECT_EQ(s.lines[0].emol, QStringLiteral("78,00"));
        } else {
            EXPECT_EQ(s.lines[0].serie, QStringLiteral("TAUXA"));
        }
    }
}

TEST_F(ParticipationShareTest, NilEmolumentAskedOnlyAtSave)
{
    kvb::ShareSheet s = sheet(2);
    // The base is present but the series does not exist, so it is the emolument that is nil. This
    // differs from the nil base above, which is never asked about.
    s.lines[0] = {.nature = "ACTE", .base = "1000", .serie = "INCONNUE"};
    int asked = 0;
    const auto ask = [&](const QString&) {
        ++asked;
        return false;
    };
    // With the flag off, a nil emolument is passed over. The same line with the flag on must ask
    // exactly once, so the counter goes from 0 to 1.
    kvb::ApplyShareMinimum(s, 0, false, ask);
    EXPECT_EQ(asked, 0);
    kvb::ApplyShareMinimum(s, 0, true, ask);
    EXPECT_EQ(asked, 1);
}

} // namespace
