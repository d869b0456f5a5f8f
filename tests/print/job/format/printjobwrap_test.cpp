#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "tests/print/printjobfixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace printjobwraptest {

using kvb::PrintJobTextWidth;
using kvb::WrapPrintText;

class WrapPrintTextTest : public kvbtest::PrintJobTest {
protected:
    void SetUp() override
    {
        PrintJobTest::SetUp();
        kvb::SetPrintJobMeasureFont(QStringLiteral("Arial"), 9, false, false, false, false);
    }
};

TEST_F(WrapPrintTextTest, ParagraphsAreKeptOrJoined)
{
    struct Case {
        QString text;
        bool keep;
        QString wrapped;
        qint16 lines;
    };
    const Case cases[] = {
        {"", true, "", 0},
        {"DUPONT\r\n\r\nMARTIN", true, "DUPONT\r\n\r\nMARTIN", 3},
        {"DUPONT\r\n\r\nMARTIN", false, "DUPONT MARTIN\r\n", 1},
        {"DUPONT\tMARTIN", false, "DUPONT MARTIN\r\n", 1},
        {"  DUPONT  ", true, "DUPONT", 1},
        // Only blanks are trimmed: a closing line break stays a paragraph of its own.
        {"A\r\n", true, "A\r\n", 2},
    };
    for (const Case& c : cases) {
        QString wrapped = "x";
        EXPECT_EQ(WrapPrintText(c.text, wrapped, 2000, c.keep), c.lines) << c.text.toStdString();
        EXPECT_EQ(wrapped, c.wrapped) << c.text.toStdString();
    }
}

TEST_F(WrapPrintTextTest, LinesFitTheWidthAndWordsStayWhole)
{
    const QString text = QStringLiteral("Monsieur et Madame Jean-Baptiste DE LA FONTAINE-MARTIN et leurs enfants mineurs");
    const qint32 width = 120;
    QString wrapped;
    const qint16 count = WrapPrintText(text, wrapped, width, false);
    const QStringList lines = wrapped.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_GT(count, 2);
    EXPECT_EQ(count, lines.size());
    for (const QString& line : lines)
        EXPECT_LE(PrintJobTextWidth(line.trimmed()), width) << line.toStdString();
    EXPECT_EQ(lines.join(u' ').simplified(), text);
}

TEST_F(WrapPrintTextTest, WordWiderThanTheWidthIsCutIntoPiecesThatFit)
{
    const QString word = QStringLiteral("ANTICONSTITUTIONNELLEMENT");
    const qint32 width = qint32(PrintJobTextWidth(word) / 3);
    QString wrapped;
    const qint16 count = WrapPrintText(word, wrapped, width, true);
    const QStringList pieces = wrapped.split(QStringLiteral("\r\n"));
    EXPECT_GE(count, 3);
    EXPECT_EQ(count, pieces.size());
    EXPECT_EQ(pieces.join(QString()), word);
    for (const QString& piece : pieces)
        EXPECT_LE(PrintJobTextWidth(piece), width) << piece.toStdString();
}

TEST_F(WrapPrintTextTest, MeasuresInTheFontOfTheLastFontRecord)
{
    kvb::OpenPrintJob(QStringLiteral("Mesure"));
    kvb::NewPrintPage();
    kvb::PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    const double small = PrintJobTextWidth(QStringLiteral("MMMMMMMMMM"));
    kvb::PrintJobFontStrike(QStringLiteral("Arial"), 16, true, false, false, false);
    const double large = PrintJobTextWidth(QStringLiteral("MMMMMMMMMM"));
    kvb::EndPrintPage();
    kvb::ClosePrintJob();
    EXPECT_GT(large, 1.7 * small);
}

TEST_F(WrapPrintTextTest, DocumentFontsMeasureAsTheirTwinsAndUnknownNamesKeepTheFamily)
{
    kvb::SetPrintJobMeasureFont(QStringLiteral("Courier New"), 10, false, false, false, false);
    const double mono = PrintJobTextWidth(QStringLiteral("MMMM"));
    EXPECT_EQ(PrintJobTextWidth(QStringLiteral("iiii")), mono);

    kvb::SetPrintJobMeasureFont(QStringLiteral("Police inconnue"), 10, false, false, false, false);
    EXPECT_EQ(PrintJobTextWidth(QStringLiteral("MMMM")), mono);

    kvb::SetPrintJobMeasureFont(QStringLiteral("Arial"), 10, false, false, false, false);
    EXPECT_LT(PrintJobTextWidth(QStringLiteral("iiii")), PrintJobTextWidth(QStringLiteral("MMMM")));
}

} // namespace printjobwraptest
