// An accounting-year database made from the schema data as it stood at one version, recorded at
// that version with the accounting date given, installed as the open database: the ground of
// the tests of single steps and of the routines they run.
#pragma once

#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "tests/core/programtreefixture.h"

#include <QDir>
#include <QFileInfo>

namespace kvbtest {

// The database at version, of the accounting date (DD/MM/YYYY), as relativePath of the tree.
inline platform::db::Database MakeStepDb(const QString& file, qint32 version, const QString& accountingDate)
{
    QDir().mkpath(QFileInfo(file).path());
    platform::db::Database db = platform::db::Database::Create(file);
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (table.database.isEmpty() && kvb::PresentAt(table, version))
            kvb::EnsureSchemaTable(db, table, version);
    }
    db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, ?)", {accountingDate});
    db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, ?)", {QString::number(version)});
    return db;
}

class StepDbTest : public ProgramTreeTest {
protected:
    void TearDown() override
    {
        kvb::CloseMainDb();
        ProgramTreeTest::TearDown();
    }

    void OpenStepDb(qint32 version, const QString& accountingDate, const QString& relativePath = QStringLiteral("data/KVB.MDB"))
    {
        dbPath = path(relativePath);
        kvb::InstallMainDb(MakeStepDb(dbPath, version, accountingDate));
    }

    static QString Value(const QString& sql, platform::db::Database db = kvb::MainDb())
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot);
        const QString value = rs.Eof() ? QStringLiteral("<none>") : platform::CStr(rs.Value(0));
        rs.Close();
        return value;
    }

    QString dbPath;
};

} // namespace kvbtest
