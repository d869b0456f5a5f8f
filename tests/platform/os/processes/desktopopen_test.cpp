#include "platform/os/processes/desktopopen.h"
#include "platform/vb/variant/error.h"

#include "tests/support/temptree.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class DesktopOpen : public kvbtest::TempTreeTest {
protected:
    void TearDown() override
    {
        platform::SetDesktopOpener(QString());
        kvbtest::TempTreeTest::TearDown();
    }
};

TEST_F(DesktopOpen, StartsTheOpenerWithTheMappedTargetAsItsLastArgument)
{
    // "cp <note> <target folder>" stands in for the desktop's opener: the copy proves the call.
    makeFile(QStringLiteral("note.txt"), "vu");
    makeFile(QStringLiteral("data/Courriers/.keep"));
    platform::SetDesktopOpener(QStringLiteral("/bin/cp"), {path(QStringLiteral("note.txt"))});
    platform::OpenWithDesktop(QStringLiteral("COURRIERS\\"));

    QElapsedTimer elapsed;
    elapsed.start();
    while (!QFileInfo::exists(path(QStringLiteral("data/Courriers/note.txt"))) && elapsed.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(fileBytes(QStringLiteral("data/Courriers/note.txt")), QByteArray("vu"));
}

TEST_F(DesktopOpen, MissingDocumentsRaiseButAddressesPass)
{
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    try {
        platform::OpenWithDesktop(QStringLiteral("Courriers\\absent.rtf"));
        ADD_FAILURE() << "opened";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::err::PathNotFound);
    }
    EXPECT_NO_THROW(platform::OpenWithDesktop(QStringLiteral("https://example.invalid/aide")));
    EXPECT_NO_THROW(platform::OpenWithDesktop(QStringLiteral("mailto:compta@example.invalid")));
}

} // namespace
