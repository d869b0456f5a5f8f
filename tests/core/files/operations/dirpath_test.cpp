/*
 * Checks that the missing levels of a backslash path are made, whether it is relative to the data
 * folder or full, and that a path which cannot be followed changes nothing.
 */
#include "core/files/operations/dirpath.h"
#include "tests/support/temptree.h"

namespace {

class DirPathTest : public kvbtest::TempTreeTest {};

TEST_F(DirPathTest, MissingLevelsAreMadeDownToTheFolder)
{
    // The order of the rows matters: the third finds the Canevas/TARIF2016 made by the first and
    // must add c to it, not make a second canevas.
    const struct {
        const char* name;
        QString path;
        const char* made; // under data/
    } cases[] = {
        {"four levels, final backslash", QStringLiteral("Canevas\\TARIF2016\\a\\b\\"), "Canevas/TARIF2016/a/b"},
        {"no final backslash", QStringLiteral("EDI-LOG\\VORELI"), "EDI-LOG/VORELI"},
        {"existing parent in another case", QStringLiteral("canevas\\TARIF2016\\c"), "Canevas/TARIF2016/c"},
        {"full path", path(QStringLiteral("data/x/y")) + QStringLiteral("\\"), "x/y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::MakeDirPath(c.path);
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/") + QString::fromUtf8(c.made))).isDir());
        kvb::MakeDirPath(c.path); // already there: nothing changes
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/") + QString::fromUtf8(c.made))).isDir());
    }
}

TEST_F(DirPathTest, WhatCannotBeMadeIsLeftAsItIs)
{
    makeFile(QStringLiteral("data/afile"), "kept");
    // A file stands where the first level should be, and it must not be replaced.
    kvb::MakeDirPath(QStringLiteral("afile\\below"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/afile")), "kept");
    // A single name without a backslash is not made, whereas EDI-LOG\VORELI above is.
    kvb::MakeDirPath(QStringLiteral("lonely"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/lonely"))));
    // An empty path must simply return.
    kvb::MakeDirPath(QString());
}

} // namespace
