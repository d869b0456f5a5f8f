// Every test program runs inside a QApplication (offscreen under CTest), so window and
// dialog code can be driven the same way as plain routines.
#include "tests/support/dialogscript.h"
#include "tests/support/modalwatch.h"
#include "tests/support/workingfolderwatch.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv)
{
    // Test listing runs outside CTest's environment too; never reach for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every commit of a test database waits for the disk, and on a busy disk that wait was most of a
    // test's time: the run's temporary files (databases, trees, homes) live in memory when the system
    // has a memory file system. The folder goes with the run.
    std::optional<QTemporaryDir> inMemory;
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        inMemory.emplace(QStringLiteral("/dev/shm/kvbtest-XXXXXX"));
        if (inMemory->isValid())
            qputenv("TMPDIR", inMemory->path().toLocal8Bit());
    }
    // The user's own data and settings folders are never written: whatever a test leaves in the
    // default folders goes to a home of the run's own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    // Nor the folder the program was started from: what a test leaves there fails the run.
    ::testing::AddGlobalTestEnvironment(new kvbtest::WorkingFolderWatch);
    QApplication app(argc, argv);
    // No dialog may wait for a click: a question that no test scripted fails that test.
    kvbtest::DialogScript noQuestionExpected;
    // Nor may a window shown modally that no test acts on.
    kvbtest::ModalWatch noWindowLeftWaiting;
    return RUN_ALL_TESTS();
}
