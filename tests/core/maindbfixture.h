// An accounting-year database for one test, built in code with the few tables the record and
// parameter routines touch, installed as the open database with its program-wide recordsets.
// The current user, the settings and the office values come back to their defaults afterwards.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefnames.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/programtreefixture.h"

#include <vector>

namespace kvbtest {

class MainDbTest : public ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        db = CreateAccountingDb(QStringLiteral("data/KVB.MDB"));
        kvb::InstallMainDb(db);
    }

    void TearDown() override
    {
        kvb::ForgetMainDb();
        for (platform::db::Database& created : created_) {
            if (created.IsOpen())
                created.Close();
        }
        ProgramTreeTest::TearDown();
    }

    // A database of the tree ("data/ANT/2019/KVB.MDB") with PREF, MODIFPARAM (auditFields
    // fields), ECR, DAPDATA, IFU_IMPOT and VARTAXE; closed with the test.
    platform::db::Database CreateAccountingDb(const QString& relative, int auditFields = 8)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        platform::db::Database created = platform::db::Database::Create(file);
        created.Execute("CREATE TABLE PREF (NUM COUNTER, PREF MEMO)");
        created.Execute("CREATE INDEX NUM ON PREF(NUM) WITH PRIMARY");
        created.Execute(auditFields > 7 ? "CREATE TABLE MODIFPARAM (NUM COUNTER, VAR TEXT(100), OLDVAL MEMO, "
                                          "NEWVAL MEMO, DATE DATETIME, USERREF TEXT(10), TYPEMODIF LONG, COMPTE TEXT(20))"
                                        : "CREATE TABLE MODIFPARAM (NUM COUNTER, VAR TEXT(100), OLDVAL MEMO, "
                                          "NEWVAL MEMO, DATE DATETIME, USERREF TEXT(10), TYPEMODIF LONG)");
        created.Execute("CREATE TABLE ECR (NUM COUNTER, NOECR LONG, DATE DATETIME, PIECE TEXT(10), LIBELLE TEXT(40), "
                        "MT DOUBLE, CENTRALISE YESNO, REFSAISIE TEXT(3))");
        created.Execute("CREATE INDEX NUM ON ECR(NUM) WITH PRIMARY");
        created.Execute("CREATE TABLE DAPDATA (NUM COUNTER, LCODE TEXT(50), TEXTE MEMO)");
        created.Execute("CREATE TABLE IFU_IMPOT (NUM COUNTER, NUMECR_INTERET LONG, ECR_DATE DATETIME, ECR_NOECR LONG, "
                        "ECR_PIECE TEXT(10), ECR_MT DOUBLE, ECR_LIBELLE TEXT(20))");
        created.Execute("CREATE TABLE VARTAXE (NUM COUNTER, NOMVAR TEXT(20), VALDATE DATETIME, TRI TEXT(40))");
        AllowZeroLength(created);
        created_.push_back(created);
        return created;
    }

    // Marks every Text and Memo field as accepting the empty text, as the schema creates them.
    static void AllowZeroLength(platform::db::Database target)
    {
        const platform::db::TableDefCollection tables = target.TableDefs();
        for (int t = 0; t < tables.Count(); ++t) {
            const platform::db::FieldCollection fields = tables[t].Fields();
            for (int f = 0; f < fields.Count(); ++f) {
                const int type = fields[f].Type();
                if (type == int(platform::db::DaoType::Text) || type == int(platform::db::DaoType::Memo))
                    fields[f].SetAllowZeroLength(true);
            }
        }
    }

    // A parameter row put straight into a database, as an older program left it. A dynaset sees
    // rows added by others once opened again: on the open database, its program-wide recordsets
    // are opened anew.
    static void PutPref(platform::db::Database target, kvb::Pref num, const QString& value)
    {
        target.Execute("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)", {static_cast<qint32>(num), value});
        if (target == kvb::MainDb())
            kvb::InstallMainDb(target);
    }

    static int Count(platform::db::Database target, const QString& table, const QString& where = QString())
    {
        platform::db::Recordset rs = target.OpenRecordset(
            "SELECT COUNT(*) AS N FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where), 4);
        return platform::CLng(rs.Value(u"N"));
    }

    platform::db::Database db;

private:
    std::vector<platform::db::Database> created_;
};

} // namespace kvbtest
