#include "shell/day/cptinsaisie.h"
#include "entry/draft/draftrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

kvb::PostingLine accountLine(const QString& code)
{
    kvb::PostingLine line;
    line.colCpt = code;
    return line;
}

TEST(IsCptInSaisie, TheEntryWindowsCellsThenTheDraftAnswer)
{
    QTemporaryDir folder;
    const QString draft = folder.filePath("Kvb3.TMP");
    kvb::PostingGrid grid;
    grid.lines = {accountLine("51200000"), accountLine("4110-000123")};
    grid.typing = accountLine("4112-000007");

    // The open window: exactly the code, the typing line included.
    EXPECT_TRUE(kvb::IsCptInSaisie("4110-000123", &grid, draft));
    EXPECT_TRUE(kvb::IsCptInSaisie("4112-000007", &grid, draft));
    EXPECT_FALSE(kvb::IsCptInSaisie("4110-00012", &grid, draft));
    EXPECT_FALSE(kvb::IsCptInSaisie("", &grid, draft));

    // No window and no draft: nothing is typed, and no draft is made by the look.
    EXPECT_FALSE(kvb::IsCptInSaisie("4110-000123", nullptr, draft));
    EXPECT_FALSE(QFileInfo::exists(draft));

    // The draft waiting on disk: its account field, blank-padded, trimmed.
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kvb::EncodeDraftRecord(accountLine("51200000"), false));
    file.write(kvb::EncodeDraftRecord(accountLine("4110-000999"), false));
    file.close();
    EXPECT_TRUE(kvb::IsCptInSaisie("4110-000999", nullptr, draft));
    EXPECT_FALSE(kvb::IsCptInSaisie("4110-000123", nullptr, draft));
    // Or else: with the window open, a line still waiting in the draft counts too.
    EXPECT_TRUE(kvb::IsCptInSaisie("4110-000999", &grid, draft));
}

} // namespace
