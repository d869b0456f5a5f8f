#include "core/text/strings/xmltext.h"

#include "platform/os/encodings/windows1252.h"
#include "tests/support/temptree.h"

#include <QRandomGenerator>

namespace {

// A text as the program reads a UTF-8 file: one character per byte.
QString bytesAsText(const QByteArray& bytes)
{
    return platform::DecodeWindows1252(bytes);
}

TEST(XmlTextTest, DecodesSequencesReferencesAndEntities)
{
    struct Case {
        QByteArray text;
        QString decoded;
    };
    const Case cases[] = {
        {"", QString()},
        {"\xC3\xA9t\xC3\xA9", QStringLiteral("été")},
        {"\xC3\x89" "cole", QStringLiteral("École")}, // continuation byte Windows-1252 shows as another character
        {"a\xC2\xA0" "b", QStringLiteral("a\u00C2\u00A0b")}, // a UTF-8 non-breaking space stays two characters
        {"\xE1\xB8\x80", QStringLiteral("\u1E00")},
        {"&#233;t&#233;", QStringLiteral("été")},
        {"&#8364;", QStringLiteral("€")},
        {"&#99999999999999;x", QStringLiteral("x")},
        {"l&apos;acte &APOS;&Apos;", QStringLiteral("l'acte ''")},
        {"&quot;SCI&quot;", QStringLiteral("\"SCI\"")},
        {"A &amp; B", QStringLiteral("A & B")},
        {"&lt;NOM&gt; &AMP;", QStringLiteral("<NOM> &")},
        {"a&nbsp;b", QStringLiteral("ab")},
        {"A & B; C", QStringLiteral("A  C")},
        {"A & B", QStringLiteral("A  B")},
        {"x&#12", QStringLiteral("x#12")},
        {"fin\xC3", QStringLiteral("fin\u00C3")},
        {"fin\xE1\xB8", QStringLiteral("fin\u00E1\u00B8")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::DecodeXmlText(bytesAsText(c.text)), c.decoded) << c.text.toStdString();
}

TEST(XmlTextTest, CodePointOfOneTwoOrThreeBytes)
{
    EXPECT_EQ(kvb::Utf8ToCodePoint(QStringLiteral("A")), 65);
    EXPECT_EQ(kvb::Utf8ToCodePoint(bytesAsText("\xC3\xA9")), 233);
    EXPECT_EQ(kvb::Utf8ToCodePoint(bytesAsText("\xE2\x82\xAC")), 0x20AC);
    EXPECT_EQ(kvb::Utf8ToCodePoint(QString()), 0);
    EXPECT_EQ(kvb::Utf8ToCodePoint(bytesAsText("\xF0\x9F\x98\x80")), 0);
}

TEST(XmlTextTest, FindsTheFirstElementWhateverTheCase)
{
    const QString xml = bytesAsText("<?xml version=\"1.0\"?><DDV><BENEF>Dupont &amp; Fils</BENEF>"
                                    "<benef>Second</benef><Montant devise=\"EUR\">12,00</Montant>"
                                    "<LIB>a &lt;/LIB&gt; b</LIB><VIDE></VIDE><OUVERT>sans fin</DDV>");
    struct Case {
        const char* tag;
        QString text;
    };
    const Case cases[] = {
        {"benef", QStringLiteral("Dupont & Fils")},
        {" BENEF ", QStringLiteral("Dupont & Fils")},
        {"MONTANT", QString()}, // a start tag with an attribute is not found
        {"LIB", QStringLiteral("a </LIB> b")},
        {"VIDE", QString()},
        {"OUVERT", QString()},
        {"ABSENT", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::GetXmlTagText(xml, QLatin1String(c.tag)), c.text) << c.tag;
}

TEST(XmlTextTest, EscapedTextDecodesBack)
{
    QRandomGenerator random(59);
    const QString alphabet = QStringLiteral("AZaz09 &<>;#'\"éèÀÿ\u00C6\u0152-");
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        const QString written = QStringLiteral("<NOM>") + kvb::EscapeXmlText(text) + QStringLiteral("</NOM>");
        EXPECT_EQ(kvb::GetXmlTagText(bytesAsText(written.toUtf8()), QStringLiteral("nom")), text);
    }
}

TEST(XmlTextTest, RandomBytesNeverBreakTheReading)
{
    QRandomGenerator random(1559);
    const QByteArray pieces[] = {"<A>", "</A>", "&", "&#", ";", "&amp", "\xC3", "\xE1", "<", ">"};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int parts = random.bounded(30);
        for (int i = 0; i < parts; ++i) {
            if (random.bounded(2) == 0)
                bytes += pieces[random.bounded(int(std::size(pieces)))];
            else
                bytes += char(random.bounded(256));
        }
        const QString text = bytesAsText(bytes);
        const QString content = kvb::GetXmlTagText(text, QStringLiteral("a"));
        EXPECT_LE(content.size(), text.size());
        EXPECT_LE(kvb::DecodeXmlText(text).size(), text.size());
    }
}

class XmlFileTextTest : public kvbtest::TempTreeTest {};

TEST_F(XmlFileTextTest, ReadsTheFileOrGivesNothing)
{
    makeFile(QStringLiteral("data/AOP_1.xml"), "<AO><BENEFICIAIRE>Soci\xC3\xA9t\xC3\xA9 A &amp; B</BENEFICIAIRE></AO>");
    EXPECT_EQ(kvb::GetXmlFileTagText(path(QStringLiteral("data/AOP_1.xml")), QStringLiteral("BENEFICIAIRE")),
              QStringLiteral("Société A & B"));
    EXPECT_EQ(kvb::GetXmlFileTagText(path(QStringLiteral("data/ABSENT.xml")), QStringLiteral("AO")), QString());
}

} // namespace
