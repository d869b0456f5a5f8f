// An accounting-year database with two accounts, the users AB, CD and EF, a working folder for
// print jobs, and a writer of task rows; the current user is AB until the test ends.
#pragma once

#include "core/users/currentuser.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tasks/reminder/taskreminder.h"
#include "tests/accounts/accountsdbfixture.h"

#include <QDir>

namespace kvbtest {

class TaskDbTest : public AccountsDbTest {
protected:
    // The defaults give an open task written by AB for CD, with no DTECH and no alert date. Tests
    // name the fields they care about, in the order declared here, as designated initializers
    // require.
    struct Row {
        const char* lib = "TACHE";
        // Left invalid, it makes addTask write the fixture's today.
        QDate date;
        platform::Variant dtech = platform::Variant::Null(), dtalerte = platform::Variant::Null();
        const char* auteur = "AB";
        const char* resp = "CD";
        platform::Variant clo = 0;
        qint32 numLien = 0;
    };

    void SetUp() override
    {
        AccountsDbTest::SetUp();
        QDir().mkpath(path(QStringLiteral("temp/KVB")));
        platform::ProgramFolders::setWork(path(QStringLiteral("temp/KVB")));
        kvb::InitPrintJobPaths();
        // Answers 0 as the last entry number whatever the database holds, so report headers do not
        // vary with the entries a test adds.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
        dupont = addAccount("4110", "000001", "DUPONT ANDRE");
        martin = addAccount("4110", "000002", "MARTIN PAUL");
        for (const char* ref : {"AB", "CD", "EF"})
            db.Execute("INSERT INTO USERLIST (REF, NOM) VALUES (?, ?)", {QString::fromLatin1(ref), QString::fromLatin1(ref)});
        kvb::SetCurrentUserRef(QStringLiteral("AB"));
        // This state outlives a test, so it is cleared at both ends.
        kvb::TaskReminder() = {};
    }

    // Undoes the process-wide settings first; the base class comes last.
    void TearDown() override
    {
        kvb::TaskReminder() = {};
        kvb::SetCurrentUserRef(QString());
        kvb::PrintJobEngine().PageOrientation = 1;
        kvb::InstallReportLastEntryNo(nullptr);
        platform::ProgramFolders::setWork(QString());
        AccountsDbTest::TearDown();
    }

    // Returns the new row's NUM, read back as the highest one, which holds while numbers grow and
    // nothing else inserts in between.
    qint32 addTask(const Row& row)
    {
        db.Execute("INSERT INTO TACHES (NUMLIEN, LIB, DATE, DTECH, DTALERTE, CLO, AUTEUR, RESP) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {row.numLien, QString::fromUtf8(row.lib), row.date.isValid() ? platform::Variant(row.date) : platform::Variant(today),
                    row.dtech, row.dtalerte, row.clo, QString::fromLatin1(row.auteur), QString::fromLatin1(row.resp)});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TACHES");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    qint32 dupont = 0, martin = 0;
    // Fixed, so that expected dates do not depend on the clock.
    QDate today{2025, 6, 11}; // a Wednesday
};

} // namespace kvbtest
