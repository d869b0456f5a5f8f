/*
 * Checks the conversion of RTF to HTML through kvb::RtfToHtml with a table of short letters. The
 * loop converts the RTF of a row with its options and compares the whole result with the expected
 * HTML, so a change in tag order or quoting fails too. The rows share no state and can stand in
 * any order.
 */
#include "print/render/rtftohtml.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program is built in batches of files.
namespace rtftohtmltest {

TEST(RtfToHtmlTest, CasesOfTheConversion)
{
    struct Case {
        const char* name;
        const char* rtf;
        // Switches in one text: +CR puts CR LF before a line break, +F=3 names the base size that
        // gets no tag, -FF leaves the faces out.
        const char* options;
        const char* html;
    };
    // RTF sizes are half points: \fs24 is 12 points and gives size 3. A colour counts once its
    // semicolon is read: without one after \blue0, \cf1 finds no colour and the text comes out
    // with no tag.
    const Case cases[] = {
        {"one word and a paragraph", "{\\rtf1 Bonjour\\par}", "", "Bonjour"},
        {"two paragraphs", "{\\rtf1 Bonjour\\par Madame\\par}", "", "Bonjour<br>Madame"},
        {"line breaks with CR LF", "{\\rtf1 Bonjour\\par Madame}", "+CR", "Bonjour\r\n<br>Madame"},
        {"bold closed before more text", "{\\rtf1 \\b Gras\\b0 maigre}", "", "<b>Gras</b>maigre"},
        {"italic and underline", "{\\rtf1 \\i\\ul Mot\\ulnone\\i0 fin}", "", "<i><u>Mot</u></i>fin"},
        {"size 24", "{\\rtf1 \\fs24 Taille}", "", "<font size=3>Taille</font>"},
        {"size 4", "{\\rtf1 \\fs4 Taille}", "", "<font size=1>Taille</font>"},
        {"size 100", "{\\rtf1 \\fs100 Taille}", "", "<font size=8>Taille</font>"},
        {"base size not written", "{\\rtf1 \\fs24 Taille}", "+F=3", "Taille"},
        {"text with <", "{\\rtf1 a < b}", "", "a < b"},
        {"colour", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue10;}\\cf1 Rouge}", "", "<font color=\"#FF000A\">Rouge</font>"},
        {"colour table without end", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0}\\cf1 Rouge}", "", "Rouge"},
        {"colour out of the table", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf3 Bleu}", "", "Bleu"},
        {"font face", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\\f1 Texte}", "",
         "<font face=\"Times New Roman\">Texte</font>"},
        {"no faces", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\\f1 Texte}", "-FF", "Texte"},
        {"centred paragraph", "{\\rtf1 \\qc Titre}", "",
         "<table width=100%><tr><td align=\"center\">Titre</td></tr></table>"},
        {"bullet", "{\\rtf1 \\bullet Point}", "", "<li>Point</li>"},
        {"characters", "{\\rtf1 \\'e9t\\'e9 \\'ae\\'C9}", "", "&eacute;t&eacute; "},
        {"trade mark", "{\\rtf1 KVB\\'99}", "", "KVB<sup>TM</sup>"},
        {"pictures and destinations dropped", "{\\rtf1 A{\\*\\generator Riched20;}B{\\pict\\wmetafile8 0102}C}", "", "ABC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::RtfToHtml(QString::fromUtf8(c.rtf), QString::fromUtf8(c.options)), QString::fromUtf8(c.html))
            << c.name;
}

} // namespace rtftohtmltest
