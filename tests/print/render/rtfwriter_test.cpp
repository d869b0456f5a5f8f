/*
 * Checks that a letter survives being read, written and read again. The RTF of a test is read into
 * a first document, written by WriteRtfDocument and read into a second; the two are then compared
 * by raw text and by a listing of paragraph and character formats. Since two documents misread in
 * the same way would still be equal, the tests also look for known text, widths or formats in the
 * result. Other tests start from a document typed in code or from an empty one, where no RTF
 * source exists.
 */
#include "print/render/rtfreader.h"
#include "print/render/rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The opening brace of the letter stays open here: a test adds its body and the closing brace. \f0
// to \f2 are the three fonts; the colour table begins with an empty entry, so \cf1 is the red.
const QByteArray rtfwHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}"
                            "{\\f2\\fmodern Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}";

// Every fragment of the document in order, with what a letter must keep of its format.
QStringList rtfwFragments(const QTextDocument& document)
{
    QStringList out;
    // Goes through the blocks of table cells too, so a cell's text and alignment are compared like
    // those of any paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        // Margins are rounded, so a fraction of a unit lost in the conversion to RTF and back does
        // not count as a difference. For tabs the number of stops is compared, not their places.
        out << QStringLiteral("P align=%1 li=%2 sb=%3 tabs=%4")
                   .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(qRound(b.leftMargin()))
                   .arg(qRound(b.topMargin()))
                   .arg(b.tabPositions().size());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A fragment with no family gives an empty name, and one with no colour set gives
            // #000000, the same as explicit black.
            out << QStringLiteral("  '%1' %2 %3 b%4 i%5 u%6 s%7 c%8")
                       .arg(it.fragment().text(), f.fontFamilies().toStringList().value(0))
                       .arg(f.fontPointSize())
                       .arg(f.fontWeight() >= QFont::Bold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.fontStrikeOut())
                       .arg(f.foreground().color().name());
        }
    }
    return out;
}

QByteArray rtfwRoundTrip(const QByteArray& rtf, QTextDocument& first, QTextDocument& second)
{
    // The caller owns both documents, as a QTextDocument cannot be copied or returned by value.
    // They are expected empty.
    kvb::ReadRtfDocument(rtf, first);
    const QByteArray written = kvb::WriteRtfDocument(first);
    kvb::ReadRtfDocument(written, second);
    return written;
}

TEST(RtfWriter, ReadWriteReadKeepsTextFontsSizesStylesAndAlignment)
{
    const QByteArray rtf = rtfwHead + "\\f1\\fs20 Ma\\'eetre {\\b gras} {\\i italique} {\\ul soulign\\'e9} {\\strike barr\\'e9}"
                                      "\\par\\pard\\qc\\f2\\fs28\\cf1 Centr\\'e9 rouge \\{accolade\\} \\\\ fin"
                                      "\\par\\pard\\qr\\li720\\sb120\\tx2000\\f0\\fs16 A droite\\tab apr\\'e8s tab"
                                      "\\line ligne \\u8364? euro\\par\\pard\\qj Justifi\\'e9\\par}";
    QTextDocument first;
    QTextDocument second;
    const QByteArray written = rtfwRoundTrip(rtf, first, second);
    // Raw text keeps paragraph separators, line separators and non-breaking spaces apart, which
    // toPlainText would turn into plain line ends and spaces.
    EXPECT_EQ(second.toRawText().toStdString(), first.toRawText().toStdString());
    EXPECT_EQ(rtfwFragments(second).join(u'\n').toStdString(), rtfwFragments(first).join(u'\n').toStdString());
    EXPECT_TRUE(first.toPlainText().contains(QStringLiteral("Maître gras")));
    // The fallback must be swallowed: read as text, it would give "€? euro".
    EXPECT_TRUE(first.toPlainText().contains(QStringLiteral("€ euro")));
    EXPECT_TRUE(written.contains("\\viewkind4\\uc1"));
    EXPECT_TRUE(written.endsWith("\\par\r\n}"));
    // Writing again changes nothing: the letter saved twice is the same file.
    EXPECT_EQ(kvb::WriteRtfDocument(second), written);
}

TEST(RtfWriter, TablesKeepTheirCellsWidthsAndBorders)
{
    // \cellx gives the right edge of a cell in twips, not its width: 3000 and 6000 make two
    // columns of 3000. The first row has borders on all sides, the second has none.
    const QByteArray rtf = rtfwHead + "\\f0\\fs20 Avant\\par\\trowd\\trgaph70\\trleft0"
                                      "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx3000"
                                      "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx6000"
                                      "\\pard\\intbl Date\\cell\\pard\\intbl\\qr {\\b Montant}\\cell\\row"
                                      "\\trowd\\trgaph70\\trleft0\\cellx3000\\cellx6000"
                                      "\\pard\\intbl 01/02/2026\\cell\\pard\\intbl\\qr 12,50\\cell\\row"
                                      "\\pard Apr\\'e8s\\par}";
    QTextDocument first;
    QTextDocument second;
    rtfwRoundTrip(rtf, first, second);
    EXPECT_EQ(second.toRawText().toStdString(), first.toRawText().toStdString());
    EXPECT_EQ(rtfwFragments(second).join(u'\n').toStdString(), rtfwFragments(first).join(u'\n').toStdString());

    QTextCursor cursor = second.find(QStringLiteral("Montant"));
    ASSERT_FALSE(cursor.isNull());
    const QTextTable* table = cursor.currentTable();
    // A fatal check, as the lines below use the pointer; the size check further down likewise
    // guards at(0).
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Rows and columns count from 0, so this is the amount in the second row.
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("12,50"));
    EXPECT_GT(table->format().border(), 0);
    ASSERT_EQ(table->format().columnWidthConstraints().size(), 2);
    // A unit of the document is 15 twips (1440 to the inch against 96), so the column must be
    // about 200 wide: 200 * 15 = 3000.
    EXPECT_EQ(qRound(table->format().columnWidthConstraints().at(0).rawValue() * 15), 3000);
}

TEST(RtfWriter, ADocumentTypedInTheEditorIsWrittenWhole)
{
    QTextDocument typed;
    QTextCursor cursor(&typed);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(11);
    cursor.insertText(QStringLiteral("Madame, Monsieur,"), format);
    cursor.insertBlock();
    format.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("[SLD]\u00a0EUR"), format);

    QTextDocument read;
    kvb::ReadRtfDocument(kvb::WriteRtfDocument(typed), read);
    // Two paragraphs were typed, but the last one is also closed with \par, so reading opens an
    // empty third one: hence the line end after EUR. The non-breaking space must come back as it
    // was.
    EXPECT_EQ(read.toRawText().replace(QChar::ParagraphSeparator, u'\n').toStdString(), QStringLiteral("Madame, Monsieur,\n[SLD]\u00a0EUR\n").toStdString());
    const QTextCursor sld = read.find(QStringLiteral("[SLD]"));
    ASSERT_FALSE(sld.isNull());
    // find() leaves the cursor at the end of the match, and charFormat() gives the format of the
    // character before it, here the closing bracket.
    EXPECT_EQ(sld.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(sld.charFormat().fontPointSize(), 11.0);
}

TEST(RtfWriter, AnEmptyDocumentIsAnEmptyLetter)
{
    QTextDocument empty;
    const QByteArray written = kvb::WriteRtfDocument(empty);
    EXPECT_TRUE(written.startsWith("{\\rtf1"));
    EXPECT_TRUE(written.endsWith("\\par\r\n}"));
    QTextDocument read;
    kvb::ReadRtfDocument(written, read);
    // Trimmed because the closing \par may leave empty paragraphs behind.
    EXPECT_TRUE(read.toPlainText().trimmed().isEmpty());
}

} // namespace
