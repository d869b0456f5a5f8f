// A desktop of the test's own: the user-dirs file of the run's settings home names a folder of the
// test's tree as the desktop while this lives, so that nothing reaches the user's real desktop.
#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace kvbtest {

class TestDesktop {
public:
    explicit TestDesktop(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        userDirs_ = config + QStringLiteral("/user-dirs.dirs");
        QFile file(userDirs_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1\"\n").arg(folder).toUtf8());
    }
    ~TestDesktop() { QFile::remove(userDirs_); }
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    QByteArray read(const QString& name) const
    {
        QFile file(folder_ + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString folder_;
    QString userDirs_;
};

} // namespace kvbtest
