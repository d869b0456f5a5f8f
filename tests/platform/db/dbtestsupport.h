// Shared by the database tests: a scratch folder, databases built in code, and the check that a
// call raises a given Jet error.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/values/storage.h"
#include "platform/db/recordset/recordset.h"
#include "tests/support/errornumber.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dbtest {

class DbTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // A new database holding ECR, shaped like the system's entry table: a counter NUM with the
    // primary index "NUM", and an index on NOECR.
    platform::db::Database CreateEntries(const QString& name = QStringLiteral("KVB.MDB"))
    {
        platform::db::Database db = platform::db::Database::Create(Path(name));
        db.Execute("CREATE TABLE ECR (NUM COUNTER, NOECR LONG, DATE DATETIME, CPT TEXT(8), LIBELLE TEXT(80), "
                   "MT DOUBLE, JL TEXT(2))");
        db.Execute("CREATE INDEX NUM ON ECR(NUM) WITH PRIMARY");
        db.Execute("CREATE INDEX NOECR ON ECR(NOECR)");
        return db;
    }

    void AddEntry(platform::db::Database& db, int noecr, const QString& cpt, double mt,
                  const QString& libelle = QStringLiteral("LIBELLE"))
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, CPT, LIBELLE, MT, JL) VALUES (?, ?, ?, ?, ?, 'BQ')",
                   {noecr, QDate(2024, 1, 1 + noecr % 28), cpt, libelle, mt});
    }

    QTemporaryDir folder_;
};

} // namespace dbtest

// The names every database test uses.
using kvbtest::ErrorOf;
using platform::Variant;
using platform::db::Database;
using platform::db::Recordset;
namespace db = platform::db;
