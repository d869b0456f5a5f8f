/*
 * Checks that the stamp of a missing file has size -1, that it stays equal while the file is
 * untouched, and that it changes when the modification time alone moves.
 */
#include "platform/os/files/filestamp.h"

#include "tests/support/temptree.h"

#include <QFile>

namespace {

using FileStampTest = kvbtest::TempTreeTest;

TEST_F(FileStampTest, ChangesWithTheFileAndSaysWhenThereIsNone)
{
    const QString file = path(QStringLiteral("data/modele.rtf"));
    EXPECT_EQ(platform::StampOfFile(file).size, -1);
    makeFile(QStringLiteral("data/modele.rtf"), "{\\rtf1 Bonjour}");
    const platform::FileStamp first = platform::StampOfFile(file);
    EXPECT_EQ(first.size, 15);
    EXPECT_EQ(platform::StampOfFile(file), first) << "nothing changed";
    // Rewritten with as many bytes, an hour later.
    makeFile(QStringLiteral("data/modele.rtf"), "{\\rtf1 Bonsoir}");
    // The time is moved by hand: two quick writes of 15 bytes each could otherwise carry the same
    // time.
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(touched.fileTime(QFileDevice::FileModificationTime).addSecs(3600),
                                    QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_NE(platform::StampOfFile(file), first) << "same size, another time";
}

} // namespace
