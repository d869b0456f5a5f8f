#include "print/render/rtfreader.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

const QByteArray rtfTestHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                           "{\\f1\\froman Times New Roman;}{\\f2\\fmodern Courier New;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";

QTextDocument* rtfRead(const QByteArray& rtf)
{
    auto* document = new QTextDocument;
    kvb::ReadRtfDocument(rtf, *document);
    return document;
}

// The format of the character at the first place the text is found.
QTextCharFormat rtfFormatOf(const QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor cursor(found);
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

TEST(RtfReader, CharacterFormatsFollowTheControlWordsAndGroups)
{
    std::unique_ptr<QTextDocument> document(rtfRead(
        rtfTestHead + "\\f1\\fs20 Normal {\\b gras} {\\i italique} {\\ul soulign\\'e9}\\ulnone  "
                  "{\\f2\\fs28\\cf1 rouge} {\\strike barr\\'e9} {\\cf2\\b\\i bleu}\\b0  fin\\par}"));
    EXPECT_EQ(document->toPlainText(), QStringLiteral("Normal gras italique souligné rouge barré bleu fin\n"));

    const QTextCharFormat normal = rtfFormatOf(*document, QStringLiteral("Normal"));
    EXPECT_EQ(normal.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_DOUBLE_EQ(normal.fontPointSize(), 10.0);
    EXPECT_NE(normal.fontWeight(), QFont::Bold);

    EXPECT_EQ(rtfFormatOf(*document, QStringLiteral("gras")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(rtfFormatOf(*document, QStringLiteral("italique")).fontItalic());
    EXPECT_TRUE(rtfFormatOf(*document, QStringLiteral("souligné")).fontUnderline());
    EXPECT_TRUE(rtfFormatOf(*document, QStringLiteral("barré")).fontStrikeOut());
    EXPECT_FALSE(rtfFormatOf(*document, QStringLiteral("fin")).fontUnderline());

    const QTextCharFormat red = rtfFormatOf(*document, QStringLiteral("rouge"));
    EXPECT_EQ(red.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_DOUBLE_EQ(red.fontPointSize(), 14.0);
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));

    const QTextCharFormat blue = rtfFormatOf(*document, QStringLiteral("bleu"));
    EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 128));
    EXPECT_TRUE(blue.fontItalic());
    EXPECT_EQ(rtfFormatOf(*document, QStringLiteral("fin")).fontWeight(), QFont::Normal);
}

TEST(RtfReader, SpecialCharactersAreDecoded)
{
    struct Case {
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        {"Cr\\'e9ance \\'80 \\'9c", QStringLiteral("Créance € œ")},
        {"\\u8364?\\u-3986? x", QStringLiteral("€\uF06E x")},
        {"{\\uc2\\u8364\\'80\\'80}{\\uc0\\u233}t\\u233?", QStringLiteral("€été")},
        {"a\\~b\\-c\\_d", QStringLiteral("a\u00A0b\u00ADc\u2011d")},
        {"\\{\\}\\\\ \\ldblquote x\\rdblquote  \\emdash", QStringLiteral("{}\\ \u201Cx\u201D \u2014")},
        {"a\\tab b\\line c", QStringLiteral("a\tb\u2028c")},
        {"{\\field{\\*\\fldinst MERGEFIELD NOM}{\\fldrslt Dupont}}", QStringLiteral("Dupont")},
        {"x{\\pict\\pngblip 89504e47}y{\\*\\unknown z}", QStringLiteral("xy")},
        {"cach{\\v \\'e9 masqu}\\'e9", QStringLiteral("caché")},
        {"a{\\*\\blipuid \\bin3 }{x}b", QStringLiteral("ab")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QTextDocument> document(rtfRead(rtfTestHead + c.rtf + "}"));
        EXPECT_EQ(document->toRawText(), c.text) << c.rtf.toStdString();
    }
}

TEST(RtfReader, ParagraphsKeepAlignmentIndentsSpacingAndTabs)
{
    std::unique_ptr<QTextDocument> document(rtfRead(
        rtfTestHead + "\\pard\\qc Titre\\par\\pard\\qr\\li720\\ri360\\sb120\\sa240 Droite\\par"
                  "\\pard\\fi-360\\li1080\\tx2010\\tqr\\tx8010 Un\\tab Deux\\tab 10,00\\par\\pard\\qj Fin}"));
    ASSERT_EQ(document->blockCount(), 4);
    const QTextBlock title = document->firstBlock();
    EXPECT_EQ(title.text(), QStringLiteral("Titre"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QTextBlockFormat right = title.next().blockFormat();
    EXPECT_EQ(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Lengths in pixels of 96 dots per inch: 15 twips each.
    EXPECT_DOUBLE_EQ(right.leftMargin(), 48);
    EXPECT_DOUBLE_EQ(right.rightMargin(), 24);
    EXPECT_DOUBLE_EQ(right.topMargin(), 8);
    EXPECT_DOUBLE_EQ(right.bottomMargin(), 16);

    const QTextBlock tabbed = title.next().next();
    EXPECT_EQ(tabbed.text(), QStringLiteral("Un\tDeux\t10,00"));
    EXPECT_DOUBLE_EQ(tabbed.blockFormat().textIndent(), -24);
    const QList<QTextOption::Tab> tabs = tabbed.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 2010 / 15.0);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, 8010 / 15.0);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);

    // The last paragraph has no \par of its own and keeps its alignment.
    EXPECT_EQ(document->lastBlock().text(), QStringLiteral("Fin"));
    EXPECT_EQ(document->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

TEST(RtfReader, TablesBecomeTextTablesWithTheirColumnWidths)
{
    std::unique_ptr<QTextDocument> document(rtfRead(
        rtfTestHead + "Avant\\par"
                  "\\trowd\\trgaph70\\clbrdrt\\brdrs\\cellx2000\\cellx5000\\cellx9000"
                  "\\pard\\intbl Date\\cell Libell\\'e9\\cell\\qr Montant\\cell\\row"
                  "\\trowd\\trgaph70\\cellx2000\\cellx5000\\cellx9000"
                  "\\pard\\intbl 01/02/2026\\cell Provision\\cell\\qr 1 500,00\\cell\\row"
                  "\\pard Apr\\'e8s\\par}"));
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        table = qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 3);
    auto cellText = [&](int row, int column) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cellText(0, 1), QStringLiteral("Libellé"));
    EXPECT_EQ(cellText(1, 0), QStringLiteral("01/02/2026"));
    EXPECT_EQ(cellText(1, 2), QStringLiteral("1 500,00"));
    EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 2000 / 15.0);
    EXPECT_DOUBLE_EQ(widths[2].rawValue(), 4000 / 15.0);
    EXPECT_GT(table->format().border(), 0);

    EXPECT_TRUE(document->toPlainText().startsWith(QStringLiteral("Avant")));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Après")));
    EXPECT_FALSE(document->find(QStringLiteral("Après")).currentTable());
}

TEST(RtfReader, DamagedRtfIsReadAsFarAsItGoesWithoutCrashing)
{
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    const QByteArray cases[] = {
        "{\\rtf1\\ansi Tronqu\\'e9 au milieu {\\b gras",
        "{\\rtf1 a}}}}} b",
        "{\\rtf1 \\",
        "{\\rtf1 \\'",
        "{\\rtf1 \\'zz fin}",
        "{\\rtf1 \\fs99999999999999999999 grand \\f-5 \\cf999999 \\u-99999999 \\uc99999 x}",
        "{\\rtf1 \\cell\\cell\\row\\intbl\\cell}",
        "{\\rtf1 {\\fonttbl{\\f0 Arial",
        "{\\rtf1 {\\colortbl\\red300\\green-4;}\\cf1 x}",
        "{\\rtf1 \\trowd\\cellx-100\\cellx-200\\intbl a\\cell b\\cell c\\cell d\\cell\\row\\pard e}",
        deep,
        QByteArray("{\\rtf1 \0\x01\x1f\xff text}", 18),
    };
    for (const QByteArray& rtf : cases) {
        QTextDocument document;
        kvb::ReadRtfDocument(rtf, document);
        document.setTextWidth(9000);
        EXPECT_GE(document.size().height(), 0) << rtf.left(60).toStdString();
    }
    QTextDocument truncated;
    kvb::ReadRtfDocument(cases[0], truncated);
    EXPECT_EQ(truncated.toPlainText(), QStringLiteral("Tronqué au milieu gras"));
}

TEST(RtfReader, TextThatIsNotRtfIsTakenAsWindows1252PlainText)
{
    QTextDocument document;
    kvb::ReadRtfDocument("Cr\xe9" "ance {non RTF}", document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Créance {non RTF}"));
}

} // namespace

namespace {

TEST(RtfReader, PngPicturesAreShownAtTheirGoalSizeAndMetafilesLeftOut)
{
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    const QByteArray rtf = rtfTestHead + "Logo {\\*\\shppict{\\pict\\pngblip\\picw30\\pich20\\picwgoal1500\\pichgoal600 "
                           + png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0102}} fin"
                           + "{\\pict\\wmetafile8\\picwgoal300 0102}\\par}";
    std::unique_ptr<QTextDocument> document(rtfRead(rtf));
    const QString text = document->toRawText();
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1);
    const QTextCursor found = document->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(found.isNull());
    const QTextImageFormat format = found.charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(format.width(), 100);
    EXPECT_DOUBLE_EQ(format.height(), 40);
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(format.name())).isNull());
}

} // namespace
