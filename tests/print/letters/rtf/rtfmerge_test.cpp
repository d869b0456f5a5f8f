#include "print/letters/rtf/rtfmerge.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

std::optional<QString> rtfmgValues(const QString& name)
{
    static const QMap<QString, QString> values{
        {QStringLiteral("ADR1"), QStringLiteral("M. DUPONT")},
        {QStringLiteral("SELF"), QStringLiteral("avant [SELF] apres")},
        {QStringLiteral("PING"), QStringLiteral("<[PONG]>")},
        {QStringLiteral("PONG"), QStringLiteral("(PING=[PING])")},
        {QStringLiteral("GROUP"), QStringLiteral("{\\b gras}\r\n}}")},
        {QStringLiteral("NEST"), QStringLiteral("nom: [ADR1]")},
    };
    if (!values.contains(name))
        return std::nullopt;
    return values.value(name);
}

QString rtfmgMerge(const QString& text)
{
    return kvb::ReplaceRtfFieldsWith(text, true, rtfmgValues);
}

TEST(RtfFieldName, SplitNamesReadAsTheWordProcessorWroteThem)
{
    struct Case {
        const char* inside;
        bool split;
        const char* name;
    };
    const Case cases[] = {
        {"ADR1", true, "ADR1"},
        {"AD\r\nR1", true, "ADR1"},                          // a line break inside the brackets
        {"}{\\rtlch ADR1}{\\ltrch ", true, "ADR1"},            // the usual split form
        {"}{\\rtlch \\f1 ADR1}{\\ltrch ", true, "\\f1 ADR1ADR1}{\\ltrch "}, // two control words: not ADR1
        {"}{\\rtlch ADR1}{\\ltrch ", false, "}{\\rtlch ADR1}{\\ltrch "},     // rows read names unsplit
        {"}ADR1", true, "}ADR1"},                             // no blank: as written
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::RtfFieldName(QString::fromLatin1(c.inside), c.split), QString::fromLatin1(c.name)) << c.inside;
}

TEST(RtfBraces, CountsTrimsAndCloses)
{
    struct Case {
        const char* text;
        int count;
        const char* closed;
    };
    const Case cases[] = {
        {"texte", 0, "texte}"},
        {"{\\b gras", 0, "{\\b gras}"},
        {"{a{b}", 0, "{a{b}}"},          // two opening, one closing after the first: one more
        {"}{a", 0, "}{a}"},              // a "}" before the first "{" does not count
        {"{a{b{c", 2, "{a{b{c}}}"},
        {"{a}}}", -3, "{a}}}"},          // more closed than opened: nothing added
        {"\\{a", 0, "\\{a}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvb::CountRtfBraces(QString::fromLatin1(c.text)), c.count) << c.text;
        EXPECT_EQ(kvb::CloseRtfGroups(QString::fromLatin1(c.text)), QString::fromLatin1(c.closed)) << c.text;
    }
    EXPECT_EQ(kvb::TrimRtfTail(QStringLiteral("{\\b x}\r\n}}\n")), QStringLiteral("{\\b x"));
    EXPECT_EQ(kvb::FindRtfGroupEnd(QStringLiteral("{a{b}c}d")), 7);
    EXPECT_EQ(kvb::FindRtfGroupEnd(QStringLiteral("{a\\}b}c")), 6);
    EXPECT_EQ(kvb::FindRtfGroupEnd(QStringLiteral("{a{b}")), -1);
}

TEST(ReplaceRtfFields, FieldsValuesAndTheirEnds)
{
    struct Case {
        const char* text;
        const char* merged;
    };
    const Case cases[] = {
        {"A: [ADR1].", "A: M. DUPONT."},
        {"[}{\\rtlch ADR1}{\\ltrch ]", "M. DUPONT"},
        {"[INCONNU]x", "x"},                                      // a name without a row: empty
        {"[NEST]", "nom: M. DUPONT"},                             // brackets inside a value are merged
        {"[SELF]!", "avant [SELF] apres!"},                       // its own field: inserted once
        {"[PING]", "<(PING=[PING])>"},                            // through another value, too
        {"x[GROUP]y", "x{\\b gras}y"},                            // an RTF value stays balanced
        {"[ADR1] [ADR1", "M. DUPONT [ADR1"},                      // an unclosed "[" ends the search
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtfmgMerge(QString::fromLatin1(c.text)), QString::fromLatin1(c.merged)) << c.text;
}

// A body planned once merges as the general merge would, unless a value holds a "[" (merged in
// turn by the general merge only).
TEST(ReplaceRtfFields, APlannedTextMergesAsTheTextItself)
{
    struct Case {
        const char* text;
        bool planned;
    };
    const Case cases[] = {
        {"A: [ADR1].", true},
        {"[}{\\rtlch ADR1}{\\ltrch ]", true},
        {"[AD\r\nR1][ADR1]", true},
        {"[INCONNU]x", true},
        {"x[GROUP]y[ADR1]", true},
        {"[ADR1] [ADR1", true},
        {"a]b[[ADR1]]c", true},
        {"", true},
        {"sans champ", true},
        {"[ADR1] puis [NEST]", false},
        {"[SELF]!", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<QString> merged = kvb::MergeRtfFieldPlan(kvb::PlanRtfFields(text, true), rtfmgValues);
        EXPECT_EQ(merged.has_value(), c.planned) << c.text;
        if (merged)
            EXPECT_EQ(*merged, rtfmgMerge(text)) << c.text;
    }
}

const QString rtfmgRow = QStringLiteral("\\trowd \\cellx2000\\cellx4000\\pard\\intbl [ECR-DATE]\\cell [ECR-LIB]\\cell\\row ");

TEST(ExpandRtfTableRow, OneCopyPerRowAndNoneForAnEmptyTable)
{
    kvb::RtfRowTable table;
    table.reset({QStringLiteral("ECR-DATE"), QStringLiteral("ECR-LIB")});
    EXPECT_EQ(kvb::ExpandRtfTableRow(rtfmgRow, table), QString());
    table.rows << QStringList{QStringLiteral("01/02/2026"), QStringLiteral("Provision")}
               << QStringList{QStringLiteral("03/02/2026"), QStringLiteral("Frais [ECR-LIB]")};
    const QString rows = kvb::ExpandRtfTableRow(rtfmgRow + QStringLiteral("[AUTRE]"), table);
    EXPECT_EQ(rows, QStringLiteral("\\trowd \\cellx2000\\cellx4000\\pard\\intbl 01/02/2026\\cell Provision\\cell\\row "
                                   "\\trowd \\cellx2000\\cellx4000\\pard\\intbl 03/02/2026\\cell Frais [ECR-LIB]\\cell\\row "));
}

TEST(SplitRtfText, PrologAndBody)
{
    const QString head = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\author x}}\\paperw11906");
    struct Case {
        QString text;
        bool keepHeader;
        QString prolog;
        QString body;
    };
    const Case cases[] = {
        {head + QStringLiteral("{\\header {h}}\r\n{\\*\\pnseclvl1}\r\n\\pard Texte\\par }"), false,
         head + QStringLiteral("{\\header {h}}\r\n{\\*\\pnseclvl1}\r\n"), QStringLiteral("\\pard Texte\\par }")},
        {head + QStringLiteral("{\\pard A{\\headerr \\pard B\\par }}C\\par }"), false, head,
         QStringLiteral("{\\pard AC\\par }")},
        {head + QStringLiteral("{\\pard A{\\headerr \\pard B\\par }}C\\par }"), true, head,
         QStringLiteral("{\\pard A{\\headerr \\pard B\\par }}C\\par }")},
        {head + QStringLiteral("{\\pard A{\\*\\themedata 0a0b}}"), false, head, QStringLiteral("{\\pard A}")},
        // Without "{\info": the header tables make the prolog.
        {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n{\\colortbl ;}\r\n\\viewkind4\\uc1\\pard X\\par\r\n}"),
         false, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n{\\colortbl ;}\r\n"),
         QStringLiteral("\\viewkind4\\uc1\\pard X\\par\r\n}")},
        // An unclosed "{\headerr" ends at the text's end.
        {head + QStringLiteral("{X{\\headerr B"), false, head, QStringLiteral("{X")},
    };
    for (const Case& c : cases) {
        QString prolog;
        QString body;
        kvb::SplitRtfText(c.text, c.keepHeader, prolog, body);
        EXPECT_EQ(prolog, c.prolog) << c.text.toStdString();
        EXPECT_EQ(body, c.body) << c.text.toStdString();
    }
}

} // namespace
