#include "platform/os/encodings/windows1252.h"

#include <gtest/gtest.h>

namespace {

struct Cp1252Case {
    const char16_t* text;
    const char* bytes;
};

TEST(Windows1252, EncodesAndDecodesTheOfficesCharacters)
{
    const Cp1252Case cases[] = {
        {u"Prix : 12 €", "Prix : 12 \x80"},
        {u"Crédit à l'Étude", "Cr\xE9" "dit \xE0 l'\xC9tude"},
        {u"Œuvre, cœur", "\x8Cuvre, c\x9Cur"},
        {u"l’acte « ici » — fin…", "l\x92" "acte \xAB ici \xBB \x97 fin\x85"},
        {u"Š ž Ÿ ™ ‰ ƒ", "\x8A \x9E \x9F \x99 \x89 \x83"},
        {u"", ""},
        {u"{\\rtf1\\ansi ASCII de bout en bout}", "{\\rtf1\\ansi ASCII de bout en bout}"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QByteArray bytes(c.bytes);
        EXPECT_EQ(platform::EncodeWindows1252(text), bytes) << text.toStdString();
        EXPECT_EQ(platform::DecodeWindows1252(bytes), text) << text.toStdString();
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMark)
{
    EXPECT_EQ(platform::EncodeWindows1252(u"a→b"), QByteArray("a?b"));
    EXPECT_EQ(platform::EncodeWindows1252(u"x😀y"), QByteArray("x?y")); // a surrogate pair is one character
    EXPECT_EQ(platform::EncodeWindows1252(u"Ω"), QByteArray("?"));
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = platform::DecodeWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(platform::EncodeWindows1252(text), all);
}

} // namespace
