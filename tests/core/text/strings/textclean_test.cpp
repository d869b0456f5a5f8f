#include "core/text/strings/textclean.h"

#include <gtest/gtest.h>

TEST(TextClean, InPlaceRoutinesChangeTheirArgument)
{
    using InPlace = QString (*)(QString&);
    const struct {
        InPlace routine;
        const char* text;
        const char* expected;
    } cases[] = {
        {kvb::RemoveAccents, "Élève à Noël ÇA où", "eleve a noël ca ou"},
        {kvb::TabsToSpaces, "a\tb\r\nc", "a b\r\nc"},
        {kvb::StripTabsNewlines, "a\tb\r\nc\n", "a bc"},
        {kvb::SpacesToNbsp, "1 234 €", "1\u00A0234\u00A0€"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(c.routine(text), QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(TextClean, KeepDigitsAndBlankSpecialChars)
{
    EXPECT_EQ(kvb::KeepDigits(QStringLiteral("FR76 3000-1234 é")), QStringLiteral("7630001234"));
    EXPECT_EQ(kvb::BlankSpecialChars(QString::fromUtf8("A&B#C@D%E°F/G<H>I!J?K\x01L\tMé-")),
              QString::fromUtf8("A B C D E F G H I J K L Mé-"));
}

TEST(TextClean, RemoveMarkedWord)
{
    const struct {
        const char* text;
        const char* marker;
        const char* expected;
    } cases[] = {
        {"ref #A12 suite", "#", "ref  suite"},
        {"ref #A12", "#", "ref "},
        {"#A B", "#", " B"},
        {"ref A12 suite", "#", "ref A12 suite"},
        {"ref A12 suite", "", "ref A12 suite"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::RemoveMarkedWord(QString::fromUtf8(c.text), QString::fromUtf8(c.marker)),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(TextClean, LCaseKeepDo)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"COMPTE DO CLIENT", "compte DO client"},
        {"DO CLIENT", "DO client"},
        {"COMPTE DO", "compte do"},
        {"DO DO X", "DO DO x"},
        {"DOSSIER DOUBLE", "dossier double"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::LCaseKeepDo(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TextClean, GetFileNamePart)
{
    EXPECT_EQ(kvb::GetFileNamePart(QStringLiteral("C:\\DATA\\KVB.MDB")), QStringLiteral("KVB.MDB"));
    EXPECT_EQ(kvb::GetFileNamePart(QStringLiteral("KVB.MDB")), QStringLiteral("KVB.MDB"));
    EXPECT_EQ(kvb::GetFileNamePart(QStringLiteral("C:\\DATA\\")), QString());
}
