// A fresh temporary tree for one test, with the program's data, Windows and temporary folders and
// the drives root pointed into it; the defaults come back after the test.
#pragma once

#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kvbtest {

class TempTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree_.isValid());
        for (const char* folder : {"data", "windows", "temp", "drives"})
            ASSERT_TRUE(QDir().mkpath(path(QLatin1String(folder))));
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        platform::ProgramFolders::setWindows(path(QStringLiteral("windows")));
        platform::ProgramFolders::setTemp(path(QStringLiteral("temp")));
        platform::SetDrivesRoot(path(QStringLiteral("drives")));
    }

    void TearDown() override
    {
        platform::ProgramFolders::setData(QString());
        platform::ProgramFolders::setWindows(QString());
        platform::ProgramFolders::setTemp(QString());
        platform::SetDrivesRoot(QString());
    }

    // The native path of a file or folder of the tree ("data/Anx/x.txt").
    QString path(const QString& relative) const { return tree_.filePath(relative); }

    void makeFile(const QString& relative, const QByteArray& bytes = QByteArray()) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir tree_;
};

} // namespace kvbtest
