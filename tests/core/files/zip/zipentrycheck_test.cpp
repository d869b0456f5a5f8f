/*
 * Builds small archives in a temporary folder, alters some of them byte by byte, and checks that
 * kvb::CheckZipEntries answers an empty string for an acceptable archive and a French reason for a
 * refused one. The first test runs a table of names and sizes through the check, then a file that
 * is no zip. The second passes a false declared size through the check and expects
 * kvb::ExtractFromZip to fail by itself.
 */
#include "core/files/zip/zipentrycheck.h"
#include "core/files/zip/ziparchive.h"
#include "tests/core/zipfixture.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QtEndian>

namespace {

class ZipEntryCheckTest : public kvbtest::TempTreeTest {
protected:
    QString archive() const { return path(QStringLiteral("data/Maj.zip")); }

    // Writes the archive, then replaces every "_" of its names by the byte given (the zip library
    // writes no name with a NUL).
    void writePatched(const std::vector<std::pair<QString, QByteArray>>& entries, char byte)
    {
        ASSERT_TRUE(kvbtest::WriteZip(archive(), entries));
        QFile file(archive());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // One byte takes the place of one byte, so the lengths and offsets stored in the archive
        // stay right. The replacement reaches the name in the local header and in the central
        // directory alike. With '_' as the byte nothing changes.
        for (const auto& [name, content] : entries) {
            const QByteArray stored = name.toUtf8();
            bytes.replace(stored, QByteArray(stored).replace('_', byte));
        }
        file.seek(0);
        file.write(bytes);
    }
};

TEST_F(ZipEntryCheckTest, NamesAndSizesAreWeighedBeforeAnythingIsWritten)
{
    // The limit given to the check. An entry of half a megabyte passes; two entries of 1 MB each
    // total 2 MB and are refused.
    constexpr qint64 megabyte = 1024 * 1024;
    const struct {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> entries;
        char patch;
        const char* refusal; // "" when accepted
    } cases[] = {
        {"an update", {{"Maj/KVB.EXE", "program"}, {"Maj/Anx/kvb.exe.txt", "note"}, {"Maj/Big.dat", QByteArray(megabyte / 2, 'x')}}, '_', ""},
        {"two names alike but for case", {{"Maj/KVB.EXE", "a"}, {"Maj/kvb.exe", "b"}}, '_',
         "contient deux fichiers dont les noms ne diffèrent que par la casse : Maj/KVB.EXE et Maj/kvb.exe"},
        {"folders alike but for case", {{"Maj/Anx/a.txt", "a"}, {"MAJ/anx/A.TXT", "b"}}, '_', "ne diffèrent que par la casse"},
        {"a NUL", {{"Maj/KVB_X.EXE", "a"}}, '\0', "caractère de contrôle) : Maj/KVB\\x00X.EXE"},
        {"a tab", {{"Maj/KVB_X.EXE", "a"}}, '\t', "caractère de contrôle) : Maj/KVB\\x09X.EXE"},
        {"a line break", {{"Maj/KVB_X.EXE", "a"}}, '\n', "caractère de contrôle"},
        {"a delete", {{"Maj/KVB_X.EXE", "a"}}, '\x7f', "caractère de contrôle"},
        {"too large once uncompressed", {{"Maj/A.DAT", QByteArray(megabyte, '\0')}, {"Maj/B.DAT", QByteArray(megabyte, '\0')}}, '_',
         "occuperait plus de 1 Mo une fois décompressée"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper's QFile is closed when it returns, so the patched bytes are on disk before
        // the check opens the archive.
        writePatched(c.entries, c.patch);
        const QString refusal = kvb::CheckZipEntries(archive(), megabyte);
        if (*c.refusal == 0)
            EXPECT_EQ(refusal, QString());
        else
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << refusal.toStdString();
    }
    makeFile(QStringLiteral("data/Maj.zip"), "not an archive");
    EXPECT_TRUE(kvb::CheckZipEntries(archive(), megabyte).contains(QStringLiteral("n'est pas une archive zip valide")));
}

// An entry whose data runs past the size it declares writes nothing past it.
TEST_F(ZipEntryCheckTest, AnEntryLyingAboutItsSizeIsNotWritten)
{
    const QByteArray content(200000, 'z');
    ASSERT_TRUE(kvbtest::WriteZip(archive(), {{"Maj/LIAR.DAT", content}}));
    QFile file(archive());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The uncompressed size of the local header (offset 22) and of the central one (offset 24).
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    // indexOf gives -1 when the signature is missing, and the write below would then land at a
    // meaningless offset.
    ASSERT_GT(central, 0);
    // Offset 22 counts from the start of the file, which holds because the archive has a single
    // entry and its local header comes first. Both copies then say 1000 for 200000 bytes of data
    // and agree with each other.
    for (const qsizetype at : {qsizetype(22), central + 24})
        qToLittleEndian<quint32>(1000, bytes.data() + at);
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_EQ(kvb::CheckZipEntries(archive(), 1024 * 1024), QString());
    EXPECT_NE(kvb::ExtractFromZip(archive(), path(QStringLiteral("data/out"))), QString());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/out/Maj/LIAR.DAT"))));
}

} // namespace
