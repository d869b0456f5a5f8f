// An accounting-year database at version 378 with its lock file and the workstation services,
// and small writers of CPT and ECR rows for the account and numbering tests.
#pragma once

#include "core/records/year/maindb.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/core/workstationfixture.h"
#include "tests/schema/schemadbfixture.h"

namespace kvbtest {

class AccountsDbTest : public SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::InstallWorkstationServices(&services);
        kvb::SetOccLockFilePath(path(QStringLiteral("data/KVB.OCC")));
        kvb::OpenOccLockFile();
    }

    void TearDown() override
    {
        kvb::CloseOccLockFile();
        kvb::SetOccLockFilePath(QString());
        kvb::InstallWorkstationServices(nullptr);
        SchemaDbTest::TearDown();
    }

    // A CPT row; answers its NUM.
    qint32 addAccount(const QString& classe, const QString& ncpt, const QString& lib, int type = 0, int confidentiel = 0)
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, CONFIDENTIEL, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, 0, 0)",
                   {classe, ncpt, lib, type, confidentiel});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM CPT");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    // An ECR line; avance -1 leaves AVANCE empty.
    void addLine(int noecr, const QDate& date, int avance = 0, int numCpt = 0, double mt = 10)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT) VALUES (?, ?, ?, ?, ?)",
                   {noecr, date, avance < 0 ? platform::Variant::Null() : platform::Variant(avance), numCpt, mt});
    }

    // The rows a query answers.
    int count(const QString& sql, const QList<platform::Variant>& parameters)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        int rows = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++rows;
        rs.Close();
        return rows;
    }

    // The NOECR of each row of a query, in its order.
    QList<int> entryNumbers(const QString& sql, const QList<platform::Variant>& parameters)
    {
        QList<int> found;
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        for (; !rs.Eof(); rs.MoveNext())
            found.append(int(rs.Value("NOECR").number()));
        rs.Close();
        return found;
    }

    FakeWorkstationServices services;
};

} // namespace kvbtest
