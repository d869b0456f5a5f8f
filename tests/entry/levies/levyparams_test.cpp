// The levy parameters: the checks of a rate and of an IBAN, and what saving writes.
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/levies/levyparams.h"
#include "tests/core/maindbfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(LevyParams, ARateFromZeroToAHundredIsRewritten)
{
    struct Case {
        const char* typed;
        bool accepted;
        const char* shown;
    };
    const Case cases[] = {{"9,2", true, "9,20"}, {"0", true, "0,00"}, {"100", true, "100,00"}, {"12.8", true, "12,80"},
                          {"101", false, "101"},  {"-1", false, "-1"},  {"abc", false, "abc"},   {"", false, ""}};
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(kvb::ValidIfuRate(text), c.accepted) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(LevyParams, TheIbanChecks)
{
    const QString check = QStringLiteral("Le code de contrôle de l'IBAN n'est pas correct!");
    struct Case {
        const char* iban;
        bool technician;
        QString message;
    };
    const Case cases[] = {
        {"", false, {}},
        {"FR76 3000 6000 0112 3456 7890 189", false, {}},
        {"fr76-3000-6000-0112-3456-7890-189", false, {}},
        {"FR76 3000 6000 0112 3456 7890 188", false, check},
        {"FR76 3000 6000 0112 3456 7890 188", true, check + "\r\nFR06 3000 6000 0112 3456 7890 188"},
        {"1R76 3000", false, QStringLiteral("Les 2 premiers caractères de l'IBAN correspondent au code pays et doivent être 2 lettres !")},
        {"F", false, QStringLiteral("Les 2 premiers caractères de l'IBAN correspondent au code pays et doivent être 2 lettres !")},
        {"FR76", false, QStringLiteral("L'IBAN doit contenir au moins 5 caractères !")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::CheckIfuIban(QString::fromUtf8(c.iban), c.technician), c.message) << c.iban;
}

class LevyParamsSave : public kvbtest::MainDbTest {
};

TEST_F(LevyParamsSave, OneAccountForBothLeviesRatesFormattedBankUpperCased)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    kvb::IfuParamValues values = kvb::LoadIfuParams();
    values.account = QStringLiteral("44270000");
    values.rate1 = QStringLiteral("12,8");
    values.components = {QStringLiteral("9,2"), QStringLiteral("0,5"), QStringLiteral("7,5"), QStringLiteral("0"), QStringLiteral("0")};
    values.rate2 = kvb::IfuSocialTotal(values.components);
    values.sieBank[2] = QStringLiteral("sie de paris");
    values.nonResidentBank[1] = QStringLiteral("trpufrp1");
    kvb::SaveIfuParams(values);
    const std::pair<int, const char*> expected[] = {{379, "44270000"}, {382, "44270000"}, {381, "12,80"}, {384, "17,20"},
                                                    {385, "9,20"},     {388, "0,00"},     {403, "SIE DE PARIS"}, {395, "TRPUFRP1"}};
    for (const auto& [number, value] : expected)
        EXPECT_EQ(kvb::ReadPref(static_cast<kvb::Pref>(number)), QString::fromUtf8(value)) << number;
}

} // namespace
