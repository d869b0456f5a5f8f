/*
 * Checks adding files to a zip archive, counting its entries and extracting one or all of them.
 * Adding and extracting answer an empty text on success and a message otherwise, hence the
 * comparisons with QString(). Archives are made through the code under test or by the WriteZip
 * helper, which allows names and damage that adding would not produce. Much of the checking is
 * that a refused operation leaves the archive and the target folder exactly as before.
 */
#include "core/files/zip/ziparchive.h"
#include "tests/core/zipfixture.h"
#include "tests/support/temptree.h"

#include <QDir>

namespace {

class ZipArchiveTest : public kvbtest::TempTreeTest {
protected:
    QString archive() const { return path(QStringLiteral("data/A.zip")); }
};

TEST_F(ZipArchiveTest, FilesGoInUnderTheirNamesAndComeBackWhole)
{
    makeFile(QStringLiteral("data/src/a.txt"), "alpha");
    // The accented name checks the encoding of entry names, and 100000 bytes give a content much
    // larger than the other file's.
    makeFile(QStringLiteral("data/src/Résumé.IMP"), QByteArray(100000, 'r'));
    ASSERT_EQ(kvb::AddFilesToZip(archive(), {path(QStringLiteral("data/src/a.txt")),
                                             path(QStringLiteral("data/src/Résumé.IMP"))}),
              QString());
    EXPECT_EQ(kvbtest::ZipEntryNames(archive()), (QStringList {"a.txt", "Résumé.IMP"}));
    EXPECT_EQ(kvb::ZipEntryCount(archive()), 2);

    ASSERT_EQ(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out"))), QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/a.txt")), "alpha");
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/Résumé.IMP")), QByteArray(100000, 'r'));
}

TEST_F(ZipArchiveTest, AFileOfTheSameNameWhateverItsCaseIsReplaced)
{
    ASSERT_TRUE(kvbtest::WriteZip(archive(), {{"NOTE.TXT", "old"}, {"other.txt", "kept"}}));
    makeFile(QStringLiteral("data/src/note.txt"), "new");
    ASSERT_EQ(kvb::AddFilesToZip(archive(), {path(QStringLiteral("data/src/note.txt"))}), QString());
    // The entry keeps its stored spelling and its place; the contents alone are new.
    EXPECT_EQ(kvbtest::ZipEntryNames(archive()), (QStringList {"NOTE.TXT", "other.txt"}));
    // The name asked for differs in case from both spellings, and the file comes out under the
    // stored one.
    ASSERT_EQ(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out")), QStringLiteral("note.TXT")), QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/NOTE.TXT")), "new");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/out/other.txt"))));
}

TEST_F(ZipArchiveTest, OneFileIsFoundByItsNameInWhateverFolderItWasStored)
{
    // The stored name has a backslash, which must count as a folder separator as "/" does.
    ASSERT_TRUE(kvbtest::WriteZip(archive(), {{"x.txt", "top"}, {"sub\\Y.TXT", "below"}}));
    ASSERT_EQ(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out")), QStringLiteral("y.txt")), QString());
    // A file taken by name lands directly in the target, without its stored sub folder.
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/Y.TXT")), "below");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/out/x.txt"))));

    // Taking everything keeps the stored folders.
    ASSERT_EQ(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/all"))), QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/all/sub/Y.TXT")), "below");
}

TEST_F(ZipArchiveTest, AnEntryThatWouldLandOutsideTheFolderIsRefused)
{
    // The three ways out: straight up, down and then further up, and a full path. From data/out,
    // "sub/../../evil.txt" comes to data/evil.txt, the same place as "../evil.txt".
    for (const char* name : {"../evil.txt", "sub/../../evil.txt", "/tmp/evil.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kvbtest::WriteZip(archive(), {{QString::fromUtf8(name), "x"}}));
        EXPECT_NE(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out"))), QString());
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/evil.txt"))));
    }
}

// An archive refused at any of its entries, however it is refused, leaves the folder it was to fill
// as it was, byte for byte, and nothing beside it; whole, it fills the folder once.
TEST_F(ZipArchiveTest, AnArchiveRefusedAtAnyEntryLeavesTheFolderAsItWas)
{
    // B.TXT is also in the archives below, so an extraction that wrote as it went would be caught
    // replacing it.
    makeFile(QStringLiteral("data/out/B.TXT"), "the folder's own B");
    makeFile(QStringLiteral("data/out/keep/other.txt"), "kept");
    const std::vector<std::string> before = kvbtest::TreeSnapshot(path(QStringLiteral("data")));
    const QStringList names{"A.TXT", "B.TXT", "sub/C.TXT", "D.TXT"};
    // The first fault lies in an entry's name and can be seen before unpacking; the other two lie
    // in the stored entry and are made by DamageZipEntry after the archive is written.
    enum class Fault { NameLeaving, BadCrc, LongerData };
    for (const Fault fault : {Fault::NameLeaving, Fault::BadCrc, Fault::LongerData}) {
        // Each fault is put at each of the four entries, 12 archives in all. A fault at the last
        // one matters most, as the three before it are good and could already have been written.
        for (qsizetype k = 0; k < names.size(); ++k) {
            SCOPED_TRACE(QStringLiteral("fault %1 at entry %2").arg(int(fault)).arg(k + 1).toStdString());
            std::vector<std::pair<QString, QByteArray>> entries;
            for (qsizetype i = 0; i < names.size(); ++i)
                entries.emplace_back(i == k && fault == Fault::NameLeaving ? QStringLiteral("../evil.txt") : names[i],
                                     QByteArray(5000, char('a' + i)));
            // The archive lies outside data/, so the snapshot of data/ is not changed by rewriting
            // it.
            ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("A.zip")), entries));
            if (fault != Fault::NameLeaving) {
                // The QFile lives in this block so that it is closed, and its buffer written out,
                // before the extraction reads the archive.
                QFile file(path(QStringLiteral("A.zip")));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                const QByteArray bytes = kvbtest::DamageZipEntry(
                    file.readAll(), names[k], fault == Fault::BadCrc ? kvbtest::ZipDamage::BadCrc : kvbtest::ZipDamage::LongerData);
                // readAll left the position at the end; without going back, the damaged bytes
                // would be added after the good ones.
                file.seek(0);
                file.write(bytes);
            }
            EXPECT_NE(kvb::ExtractFromZip(path(QStringLiteral("A.zip")), path(QStringLiteral("data/out"))), QString());
            EXPECT_EQ(kvbtest::TreeSnapshot(path(QStringLiteral("data"))), before);
        }
    }
    // The same folder with a whole archive: B.TXT is now replaced, sub is made, and
    // keep/other.txt, which the archive does not name, stays.
    ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("A.zip")), {{"A.TXT", "a"}, {"B.TXT", "b"}, {"sub/C.TXT", "c"}}));
    ASSERT_EQ(kvb::ExtractFromZip(path(QStringLiteral("A.zip")), path(QStringLiteral("data/out"))), QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/B.TXT")), "b");
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/sub/C.TXT")), "c");
    EXPECT_EQ(fileBytes(QStringLiteral("data/out/keep/other.txt")), "kept");
    // Hidden entries are included, so a working folder left beside out would show here.
    EXPECT_EQ(QDir(path(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"out"});
}

TEST_F(ZipArchiveTest, WhatIsNotAReadableArchiveIsLeftAsItIs)
{
    makeFile(QStringLiteral("data/A.zip"), "not a zip at all");
    makeFile(QStringLiteral("data/src/a.txt"), "alpha");
    // No value means that the archive could not be read, which differs from a count of 0.
    EXPECT_EQ(kvb::ZipEntryCount(archive()), std::nullopt);
    EXPECT_EQ(kvb::ZipEntryCount(path(QStringLiteral("data/missing.zip"))), std::nullopt);
    // Adding must refuse too: starting a new archive here would destroy a file that is not a zip.
    EXPECT_NE(kvb::AddFilesToZip(archive(), {path(QStringLiteral("data/src/a.txt"))}), QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/A.zip")), "not a zip at all");
    EXPECT_NE(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out"))), QString());
}

TEST_F(ZipArchiveTest, TwoFilesOfOneNameWhateverTheCaseAreRefused)
{
    makeFile(QStringLiteral("data/src/note.txt"), "lower");
    makeFile(QStringLiteral("data/src/NOTE.TXT"), "upper");
    // The two differ just in case and would fall on one entry, so one would be lost. The message
    // names the second of them, and no archive is made.
    EXPECT_EQ(kvb::AddFilesToZip(archive(), {path(QStringLiteral("data/src/note.txt")),
                                             path(QStringLiteral("data/src/NOTE.TXT"))}),
              QStringLiteral("Deux fichiers à archiver portent le nom NOTE.TXT."));
    EXPECT_FALSE(QFile::exists(archive()));
}

TEST_F(ZipArchiveTest, AMissingFileLeavesTheArchiveAsBefore)
{
    ASSERT_TRUE(kvbtest::WriteZip(archive(), {{"old.txt", "old"}}));
    const QByteArray before = fileBytes(QStringLiteral("data/A.zip"));
    makeFile(QStringLiteral("data/src/a.txt"), "alpha");
    // The first file is good and the second missing, so a.txt must not have been added by the time
    // the failure is found.
    EXPECT_NE(kvb::AddFilesToZip(archive(), {path(QStringLiteral("data/src/a.txt")),
                                             path(QStringLiteral("data/src/missing.txt"))}),
              QString());
    EXPECT_EQ(fileBytes(QStringLiteral("data/A.zip")), before);
    // Nothing is left beside it either.
    EXPECT_EQ(QDir(path(QStringLiteral("data"))).entryList(QDir::Files), QStringList {"A.zip"});
}

} // namespace
