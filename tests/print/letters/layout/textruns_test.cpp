#include "print/letters/layout/textruns.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/render/rtfreader.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/temptree.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace textrunstest {

class TextRunsTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    }
    void TearDown() override
    {
        kvbtest::StopPrintEngine();
        TempTreeTest::TearDown();
    }

    QStringList printed(const QByteArray& body, const kvb::PrintJobRect& rect)
    {
        QTextDocument letter;
        kvb::ReadRtfDocument("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs20 " + body + "}", letter);
        kvb::OpenPrintJob(QStringLiteral("Courrier"));
        kvb::NewPrintPage();
        kvb::PrintRtfTextRuns(letter, rect);
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(TextRunsTest, EachFontChangeIsARunOnTheSameLine)
{
    const QStringList calls = printed("Montant : {\\b 1 250,00} EUR\\par Fin", {135, 165, 740, 890});
    const QStringList texts = calls.filter(QStringLiteral("text "));
    ASSERT_EQ(texts.size(), 4) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].contains("[Montant : ]"));
    EXPECT_TRUE(texts[1].contains("[1 250,00]"));
    EXPECT_TRUE(texts[2].contains("[ EUR]"));
    EXPECT_TRUE(texts[3].contains("[Fin]"));
    EXPECT_EQ(calls.filter(QStringLiteral("font Arial 10 b1")).size(), 1);
    // The runs follow each other on one line; the next paragraph goes below.
    EXPECT_TRUE(texts[0].startsWith("text 135,165,"));
    EXPECT_FALSE(texts[3].startsWith("text 135,165,"));
}

TEST_F(TextRunsTest, LinesBreakAtBlanksAWordTooWideIsCutAndAFullPageGoesOn)
{
    QStringList calls = printed("un deux trois quatre", {0, 100, 60, 2000});
    QStringList texts = calls.filter(QStringLiteral("text "));
    ASSERT_GE(texts.size(), 2) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].contains("[un deux]") || texts[0].contains("[un]")) << texts[0].toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("[ ")) << "the blank at a break is dropped";

    calls = printed("anticonstitutionnellement", {0, 100, 40, 2000});
    texts = calls.filter(QStringLiteral("text "));
    EXPECT_GE(texts.size(), 2) << "a word wider than the rectangle is cut";

    QByteArray many;
    for (int n = 0; n < 30; ++n)
        many += "Ligne\\par ";
    calls = printed(many, {135, 165, 740, 300});
    EXPECT_GE(calls.indexOf(QStringLiteral("page 2")), 0) << calls.join(u'\n').toStdString();
    const qsizetype second = calls.indexOf(QStringLiteral("page 2"));
    EXPECT_TRUE(calls.mid(second).filter(QStringLiteral("text ")).first().startsWith("text 135,100,"));
}

} // namespace textrunstest
