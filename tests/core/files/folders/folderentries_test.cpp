#include "core/files/folders/folderentries.h"
#include "tests/support/temptree.h"

namespace {

TEST(FolderEntriesTest, PatternsReadAsOnWindows)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"CLOJ.IMP", "*.IMP", true},   {"cloj.imp", "*.IMP", true},  {"CLOJ.IMPX", "*.IMP", false},
        {"README", "*.*", true},       {"a.b.c", "*.*", true},       {"NOTE", "NOTE.*", true},
        {"NOTE.TXT", "NOTE.*", true},  {"NOTES", "NOTE.*", false},   {"ERR1.TXT", "ERR?.TXT", true},
        {"ERR12.TXT", "ERR?.TXT", false}, {"a+b (1).txt", "a+b (?).txt", true}, {"abc", "a[b]c", false},
        {"été.rtf", "ÉTÉ.RTF", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(kvb::MatchesFilePattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches);
    }
}

class FolderEntriesTreeTest : public kvbtest::TempTreeTest {};

TEST_F(FolderEntriesTreeTest, HiddenEntriesComeInNameOrderAndLinkedFoldersStayOut)
{
    makeFile(QStringLiteral("data/f/b.txt"));
    makeFile(QStringLiteral("data/f/.hidden"));
    makeFile(QStringLiteral("data/f/A.TXT"));
    makeFile(QStringLiteral("data/f/Sub/x"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("data/f")), path(QStringLiteral("data/f/loop"))));

    QStringList seen;
    for (const kvb::FolderEntry& entry : kvb::MatchingFolderEntries(path(QStringLiteral("data/f")), QStringLiteral("*.*")))
        seen << entry.name + (entry.isFolder ? QStringLiteral("\\") : QString());
    EXPECT_EQ(seen, (QStringList {".hidden", "A.TXT", "b.txt", "Sub\\"}));
    EXPECT_TRUE(kvb::MatchingFolderEntries(path(QStringLiteral("data/none")), QStringLiteral("*.*")).empty());
}

} // namespace
