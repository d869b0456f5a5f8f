// A fresh accounting-year database at version 378, made from the schema data, installed as the
// program's open database ("data/KVB.MDB" of the test's tree) with its program-wide recordsets.
// The database is made once per test program and copied for each test. The program identity,
// the settings, the current user and the office values come back to their defaults afterwards.
#pragma once

#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"
#include "tests/core/programtreefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace kvbtest {

class SchemaDbTest : public ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        db = NewSchemaDb(QStringLiteral("data/KVB.MDB"));
        kvb::InstallMainDb(db);
    }

    void TearDown() override
    {
        kvb::ForgetMainDb();
        for (platform::db::Database& opened : opened_) {
            if (opened.IsOpen())
                opened.Close();
        }
        ProgramTreeTest::TearDown();
    }

    // Another fresh v378 database of the tree ("data/ANT/KVB2019.MDB"), open shared; closed with
    // the test.
    platform::db::Database NewSchemaDb(const QString& relative)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(QFile::copy(TemplatePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        platform::db::Database opened = platform::db::Database::Open(file);
        opened_.push_back(opened);
        return opened;
    }

    platform::db::Database db;

private:
    // Made at the first use and kept for the whole test program.
    static QString TemplatePath()
    {
        static QTemporaryDir folder;
        static const QString file = [] {
            const QString made = folder.filePath(QStringLiteral("TEMPLATE.MDB"));
            kvb::CreateAccountingYearDb(made).Close();
            return made;
        }();
        return file;
    }

    std::vector<platform::db::Database> opened_;
};

} // namespace kvbtest
