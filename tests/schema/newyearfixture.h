// A new office's year, made as the first start makes it, open as the program's database.
#pragma once

#include "core/records/year/maindb.h"
#include "schema/newyear/newyeardb.h"
#include "tests/core/programtreefixture.h"

#include <QDir>

namespace kvbtest {

class NewYearTest : public ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("data")));
        db = kvb::CreateNewYearDb(path(QStringLiteral("data/KVB.MDB")),
                                  {QStringLiteral("ETUDE DUPRE"), QDate(2026, 3, 16), QDate(2026, 1, 1)});
        kvb::InstallMainDb(db);
    }
    void TearDown() override
    {
        kvb::ForgetMainDb();
        db.Close();
        ProgramTreeTest::TearDown();
    }

    platform::db::Database db;
};

} // namespace kvbtest
