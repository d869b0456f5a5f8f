#include "core/bank/details/iban.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

TEST(IbanMod97, LettersCountByTheirTwoDigitValue)
{
    const struct {
        const char* text;
        unsigned long long digits; // the number the text stands for
    } cases[] = {
        {"FR76", 152776}, {"fr76", 152776}, {"AZ", 1035}, {"12 34-5", 12345}, {"é/.", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IbanMod97(QString::fromUtf8(c.text)), int(c.digits % 97)) << c.text;
    // Taken on from a first part, as the rearranged numbers of the checks are.
    EXPECT_EQ(kvb::IbanMod97(u"76", kvb::IbanMod97(u"FR")), int(152776 % 97));
    EXPECT_EQ(kvb::IbanMod97(u"30006000011234567890189152700"), kvb::IbanMod97(u"00", kvb::IbanMod97(u"FR", kvb::IbanMod97(u"30006000011234567890189"))));
}

TEST(CalcIban, CheckDigitsOfKnownIbans)
{
    const struct {
        const char* country;
        const char* bban;
        const char* iban;
    } cases[] = {
        {"FR", "30006000011234567890189", "FR76 3000 6000 0112 3456 7890 189"},
        {"DE", "370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {"GB", "WEST12345698765432", "GB82 WEST 1234 5698 7654 32"},
        {"BE", "539007547034", "BE68 5390 0754 7034"},
        {"NL", "ABNA0417164300", "NL91 ABNA 0417 1643 00"},
        {"IT", "X0542811101000000123456", "IT60 X054 2811 1010 0000 0123 456"},
        {"MC", "11222000010123456789030", "MC58 1122 2000 0101 2345 6789 030"},
        {"FR", "30006000010000000000000", "FR09 3000 6000 0100 0000 0000 000"}, // check digits below 10
        {"FR", "", "FR76"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::CalcIban(QString::fromUtf8(c.country), QString::fromUtf8(c.bban)), QString::fromUtf8(c.iban))
            << c.country << c.bban;
    }
}

TEST(CalcIban, ACountryCodeNotOfTwoCharactersIsReported)
{
    for (const QString country : {QStringLiteral("FRA"), QStringLiteral("F"), QString()}) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le Code Pays n'a pas 2 lettres"));
        EXPECT_EQ(kvb::CalcIban(country, QStringLiteral("30006000011234567890189")), QString()) << country.toStdString();
    }
}

TEST(FormatIban, LettersAndDigitsInGroupsOfFour)
{
    const struct {
        const char* text;
        const char* formatted;
    } cases[] = {
        {"fr76-3000-6000-0112-3456-7890-189", "FR76 3000 6000 0112 3456 7890 189"},
        {"DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {" gb82 west 1234 5698 7654 32 ", "GB82 WEST 1234 5698 7654 32"},
        {"BNPAFRPP", "BNPA FRPP"},
        {"FR7é6.", "FR76"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FormatIban(QString::fromUtf8(c.text)), QString::fromUtf8(c.formatted)) << c.text;
}

TEST(FormatGroups, GroupsOfTheGivenSizes)
{
    const struct {
        const char* text;
        const char* sizes;
        const char* formatted;
    } cases[] = {
        {"FR72ZZZ123456", "2/2/3/6", "FR 72 ZZZ 123456"}, // a SEPA creditor identifier
        {"fr-72 zzz 123456", "2/2/3/6", "FR 72 ZZZ 123456"},
        {"FR72ZZZ1234567", "2/2/3/6", "FR 72 ZZZ 123456 7"}, // what lies beyond is not cut
        {"FR72Z", "2/2/3/6", "FR 72 Z"},
        {"FR72", "2/2/3/6", "FR 72"},
        {"ABCDEFGHIJKL", "1-1-1-1-1-1-1-1-1-1-1-1", "A B C D E F G H I J KL"}, // at most ten groups
        {"ABCDEF", "", "ABCDEF"},
        {"", "2/2", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::FormatGroups(QString::fromUtf8(c.text), QString::fromUtf8(c.sizes)), QString::fromUtf8(c.formatted))
            << c.text << " " << c.sizes;
    }
}
