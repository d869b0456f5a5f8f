// One folder whatever the case of its name: made when missing, found in the case the office has,
// and its twins in another case emptied into it.
#include "core/files/folders/onefolder.h"
#include "tests/support/qstringprint.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Compares the state of the disk as a list of lines, so that one table can give both the folders
// before and those expected after.
class OneFolderTest : public kvbtest::TempTreeTest {
protected:
    // Every file under the data folder, "folder/name=contents", in name order.
    QStringList tree()
    {
        QStringList files;
        const QDir data(path(QStringLiteral("data")));
        // QDir::Name without IgnoreCase sorts by case, so ANX comes before Anx; the expected lists
        // rely on that order.
        for (const QString& folder : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QDir inner(data.filePath(folder));
            // The walk reaches data/folder/sub/name, which is as deep as the cases below put
            // files.
            for (const QString& sub : inner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
                if (QFileInfo(inner.filePath(sub)).isDir()) {
                    for (const QString& name : QDir(inner.filePath(sub)).entryList(QDir::Files, QDir::Name))
                        files << folder + u'/' + sub + u'/' + name + u'=' + read(inner.filePath(sub + u'/' + name));
                } else {
                    files << folder + u'/' + sub + u'=' + read(inner.filePath(sub));
                }
            }
            // An empty top folder gets a line of its own, "Anx/", so that a folder just made can
            // be seen.
            if (inner.isEmpty())
                files << folder + u'/';
        }
        return files;
    }

    static QString read(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened reads as empty and shows as "name=", which then fails the
        // comparison with the expected contents.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(OneFolderTest, TheOfficesFolderIsKeptAndItsTwinsEmptiedIntoIt)
{
    // The name asked for is Anx in each case. A lone ANX is kept as it is; with several spellings,
    // the one written Anx receives the others' files and the emptied twins go. When both hold
    // 6677.ANX, neither file is overwritten and the twin stays. With ANX and anx but no Anx,
    // nothing is moved and ANX is the answer. The cases need a file system that tells ANX from
    // Anx.
    const struct {
        const char* name;
        QList<std::pair<const char*, const char*>> files; // made before, relative to data/
        const char* kept;
        QStringList after;
    } cases[] = {
        {"nothing there", {}, "Anx", {"Anx/"}},
        {"the office's ANX", {{"ANX/QZTParam.txt", "q"}}, "ANX", {"ANX/QZTParam.txt=q"}},
        {"two twins", {{"ANX/QZTParam.txt", "q"}, {"ANX/IFU/IFU.TXT", "i"}, {"Anx/6677.ANX", "f"}}, "Anx",
         {"Anx/6677.ANX=f", "Anx/IFU/IFU.TXT=i", "Anx/QZTParam.txt=q"}},
        {"three twins and a shared sub-folder",
         {{"ANX/DAS2/TD-DAS2.txt", "d"}, {"anx/DAS2/notice.pdf", "n"}, {"Anx/x.txt", "x"}}, "Anx",
         {"Anx/DAS2/TD-DAS2.txt=d", "Anx/DAS2/notice.pdf=n", "Anx/x.txt=x"}},
        {"the same file in both", {{"ANX/6677.ANX", "old"}, {"Anx/6677.ANX", "new"}}, "Anx",
         {"ANX/6677.ANX=old", "Anx/6677.ANX=new"}},
        {"no twin spelled Anx", {{"ANX/a.txt", "a"}, {"anx/b.txt", "b"}}, "ANX", {"ANX/a.txt=a", "ANX/b.txt=b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one data folder, so what the previous case left has to go first.
        QDir(path(QStringLiteral("data"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("data")));
        for (const auto& [file, contents] : c.files)
            makeFile(QStringLiteral("data/") + QString::fromLatin1(file), contents);
        EXPECT_EQ(kvb::KeepOneFolder(path(QStringLiteral("data")), QStringLiteral("Anx")),
                  QDir(path(QStringLiteral("data"))).filePath(QString::fromLatin1(c.kept)));
        EXPECT_EQ(tree(), c.after);
    }
}

} // namespace
