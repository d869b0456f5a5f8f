// A workstation for one test: a fresh tree of folders (data, Windows, program, drives), a
// registry store inside it, KVB.INI found the usual way, the program running as "Kvb", no lock
// file open, and stand-in services that hold the entry numbers, parameters, user and USER rows
// the test gives them. Everything program-wide comes back to its default afterwards.
#pragma once

#include "core/workstation/posts/lockfile.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstation.h"
#include "core/workstation/posts/workstationservices.h"
#include "platform/os/files/filelock.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/ini/registry.h"
#include "tests/support/temptree.h"

#include <QMap>
#include <functional>

namespace kvbtest {

class FakeWorkstationServices : public kvb::WorkstationServices {
public:
    int yields = 0;
    std::function<void()> onYield;
    qint32 lastEntryNo = 0;
    qint32 lastEdiEntryNo = 0;
    QMap<kvb::Pref, QString> prefs;
    bool rentLinkOn = true;
    bool demoDatabase = false;
    QString userRef;
    QString winUserName = QStringLiteral("jdupont");
    std::vector<kvb::UserRow> userRows;
    std::function<void()> onUpdateUserRow;

    void DoEventsGuarded() override
    {
        ++yields;
        if (onYield)
            onYield();
    }
    qint32 LastEntryNo(bool edi) override { return edi ? lastEdiEntryNo : lastEntryNo; }
    QString ReadPref(kvb::Pref num) override { return prefs.value(num); }
    bool RentLinkOn() override { return rentLinkOn; }
    bool IsDemoDatabase() override { return demoDatabase; }
    QString CurrentUserRef() override { return userRef; }
    QString WinUserName() override { return winUserName; }
    std::vector<kvb::UserRow> ReadUserRows() override { return userRows; }
    void UpdateUserRow(int userNumber, const QString& userName, int inSaisie) override
    {
        if (onUpdateUserRow)
            onUpdateUserRow();
        for (kvb::UserRow& row : userRows) {
            if (row.USERNUMBER == platform::Variant(userNumber)) {
                row.USERNAME = userName;
                row.INSAISIE = inSaisie;
            }
        }
    }
};

class WorkstationTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("program"))));
        platform::ProgramFolders::setProgram(path(QStringLiteral("program")));
        platform::SetRegistryFile(path(QStringLiteral("registry.ini")));
        kvb::SetProgramExeName(QStringLiteral("Kvb"));
        kvb::SetOccLockFilePath(path(QStringLiteral("data/KVB.OCC")));
        kvb::InstallWorkstationServices(&services);
        kvb::Workstation() = {};
    }

    void TearDown() override
    {
        kvb::CloseOccLockFile();
        kvb::SetOccLockFilePath(QString());
        kvb::InstallWorkstationServices(nullptr);
        kvb::Workstation() = {};
        kvb::SetProgramExeName(QString());
        kvb::SetProgramIniPath(QString());
        platform::SetRegistryFile(QString());
        platform::ProgramFolders::setProgram(QString());
        TempTreeTest::TearDown();
    }

    // KVB.INI as start-up finds it here: in the Windows folder.
    void setProgramParam(const QString& key, const QString& value) const
    {
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), key, value, kvb::ProgramIniPath());
    }

    // The data folder on a drive: "C" puts it on this workstation's own disk.
    void putDataOnDrive(const QString& drive)
    {
        const QString folder = path(QStringLiteral("drives/") + drive + QStringLiteral("/Compta"));
        ASSERT_TRUE(QDir().mkpath(folder));
        platform::ProgramFolders::setData(folder);
    }

    FakeWorkstationServices services;
};

} // namespace kvbtest
