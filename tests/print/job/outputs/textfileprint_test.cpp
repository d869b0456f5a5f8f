/*
 * Prints a text file of 70 lines and checks that it reaches the paper as a single document spread
 * over two pages.
 */
#include "print/job/outputs/textfileprint.h"

#include "platform/os/files/textfile.h"
#include "tests/print/dispatchfixture.h"

namespace {

using kvbtest::PaperTest;

TEST_F(PaperTest, ATextFileGoesToPaperOnAsManyPagesAsItsLinesNeed)
{
    QStringList lines;
    // Seventy lines are too many for one page and few enough for two.
    for (int i = 1; i <= 70; ++i)
        lines.append(QStringLiteral("41100000 COMPTE %1").arg(i));
    const QString file = path(QStringLiteral("work/DBL.TXT"));
    platform::WriteTextFile(file, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    kvb::PrintTextFile(file);

    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(paperPages(1), 2);
}

} // namespace
