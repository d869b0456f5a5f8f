#include "shell/params/farmparams.h"
#include "shell/params/paramforms.h"

#include <gtest/gtest.h>

namespace farmparamstest {

TEST(FarmParamsTest, FieldChecks)
{
    struct Case {
        const char* tag;
        QString typed;
        bool valid;
        QString after;
    };
    const Case cases[] = {
        {"J02", QStringLiteral("31"), false, QStringLiteral("31")}, {"J02", QStringLiteral("28"), true, QStringLiteral("28")},
        {"J02", QStringLiteral("29"), false, QStringLiteral("29")}, {"J04", QStringLiteral("31"), false, QStringLiteral("31")},
        {"J04", QStringLiteral("30"), true, QStringLiteral("30")},  {"J01", QStringLiteral("31"), true, QStringLiteral("31")},
        {"J12", QStringLiteral("5"), true, QStringLiteral("05")},   {"J01", QStringLiteral("0"), false, QStringLiteral("0")},
        {"J01", QString(), false, QString()},                       {"TXFE", QStringLiteral("2,5"), true, QStringLiteral("2,50")},
        {"MINREL", QStringLiteral("15"), true, QStringLiteral("15,00")},
        {"TXOM", QStringLiteral("2,5"), true, QStringLiteral("2,5")}, {"CPT", QStringLiteral("706"), true, QStringLiteral("706")},
    };
    for (const Case& c : cases) {
        QString text = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidFarmParamField(QString::fromLatin1(c.tag), text, message), c.valid) << c.tag << c.typed.toStdString();
        EXPECT_EQ(message, c.valid ? QString() : QStringLiteral("Ce jour n'est pas valide !"));
        EXPECT_EQ(text, c.after) << c.tag << c.typed.toStdString();
    }
}

TEST(FarmParamsTest, ShownAndStoredForms)
{
    using kvb::ParamLoad;
    using kvb::ParamSave;
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::Amount, QStringLiteral("2.5")), QStringLiteral("2,50"));
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::TwoDigits, QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::Check, QStringLiteral(" 1 ")), QStringLiteral("1"));
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::Check, QString()), QStringLiteral("0"));
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::Index, QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(kvb::ParamShownValue(ParamLoad::Text, QStringLiteral(" a ")), QStringLiteral(" a "));
    EXPECT_EQ(kvb::ParamStoredValue(ParamSave::Number, QStringLiteral("2,50")), QStringLiteral("2.5"));
    EXPECT_EQ(kvb::ParamStoredValue(ParamSave::Number, QStringLiteral("1 234,56")), QStringLiteral("1234.56"));
    EXPECT_EQ(kvb::ParamStoredValue(ParamSave::Trimmed, QStringLiteral(" a ")), QStringLiteral("a"));
    EXPECT_EQ(kvb::ParamStoredValue(ParamSave::Text, QStringLiteral(" a ")), QStringLiteral(" a "));
}

TEST(FarmParamsTest, AnAmountStoredWithACommaOrAPointIsShownWhole)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2.5", "2,50"}, {"2,5", "2,50"}, {"-123,45", "-123,45"}, {"1 234,56", "1 234,56"}, {"0,75", "0,75"}, {"", "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ParamShownValue(kvb::ParamLoad::Amount, QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
}

TEST(FarmParamsTest, EveryParameterIsWrittenOnce)
{
    QList<int> numbers;
    for (const kvb::ParamField& field : kvb::FarmParamFields()) {
        EXPECT_FALSE(numbers.contains(int(field.pref))) << int(field.pref);
        numbers << int(field.pref);
    }
    EXPECT_EQ(numbers.size(), 50);
    EXPECT_EQ(numbers.first(), 105);
    EXPECT_EQ(numbers.last(), 202);
}

} // namespace farmparamstest
