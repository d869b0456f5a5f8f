// A small accounting-year database for the upgrade chain (PREF and MODIFPARAM only), installed as
// the open database, a host that records what the chain asks of the shell, and a table of test
// steps for every version of the chain: each notes that it ran and records its version as real
// steps do (196 records 197); chosen ones fail before recording, others are left out.
#pragma once

#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradechain.h"
#include "schema/upgrade/chain/upgradeversion.h"
#include "tests/core/programtreefixture.h"

#include <QList>
#include <QSet>

namespace kvbtest {

class RecordingUpgradeHost : public kvb::MainDbUpgradeHost {
public:
    using kvb::MainDbUpgradeHost::MainDbUpgradeHost;

    int OpenYearDb(bool exclusive) override
    {
        (exclusive ? exclusiveOpens : sharedOpens) += 1;
        return kvb::MainDbUpgradeHost::OpenYearDb(exclusive);
    }
    int DoQuit(qint16& ask) override
    {
        quitAsk = ask;
        ++quits;
        kvb::CloseMainDb();
        return -1;
    }
    void EndProgram() override { ++ends; }
    QString YearCaption() const override { return QStringLiteral("Exercice 2011"); }

    int exclusiveOpens = 0;
    int sharedOpens = 0;
    int quits = 0;
    int quitAsk = -99;
    int ends = 0;
};

class UpgradeChainTest : public ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        dbPath = path(QStringLiteral("data/KVB.MDB"));
        platform::db::Database db = platform::db::Database::Create(dbPath);
        db.Execute("CREATE TABLE PREF (NUM COUNTER, PREF MEMO)");
        db.Execute("CREATE INDEX NUM ON PREF(NUM) WITH PRIMARY");
        db.TableDefs()[QStringLiteral("PREF")].Fields()[QStringLiteral("PREF")].SetAllowZeroLength(true);
        db.Execute("CREATE TABLE MODIFPARAM (NUM COUNTER, VAR TEXT(100), OLDVAL MEMO, NEWVAL MEMO, "
                   "DATE DATETIME, USERREF TEXT(10), TYPEMODIF LONG, COMPTE TEXT(20))");
        kvb::InstallMainDb(db);
    }

    void TearDown() override
    {
        kvb::CloseMainDb();
        ProgramTreeTest::TearDown();
    }

    // The version as an older program left it: a text, or no row at all for a null text.
    void StoreVersion(const QString& text)
    {
        if (text.isNull())
            kvb::MainDb().Execute("DELETE * FROM PREF WHERE NUM=46");
        else
            kvb::WritePref(kvb::Pref::NumeroVersionDb, text);
        kvb::InstallMainDb(kvb::MainDb());
    }

    // The version in the file, read through a handle of the test's own.
    QString StoredVersion() const
    {
        platform::db::Database db = platform::db::Database::Open(dbPath);
        platform::db::Recordset rs = db.OpenRecordset("SELECT PREF FROM PREF WHERE NUM=46", platform::db::dbOpenSnapshot);
        const QString value = rs.Eof() ? QString() : platform::CStr(rs.Value(u"PREF"));
        db.Close();
        return value;
    }

    kvb::UpgradeStepTable TestSteps(const QSet<qint32>& failing = {}, const QSet<qint32>& missing = {})
    {
        kvb::UpgradeStepTable steps;
        for (const qint32 version : kvb::UpgradeChainVersions()) {
            if (missing.contains(version))
                continue;
            steps.Add(version, [this, version, failing] {
                ran.append(version);
                if (failing.contains(version))
                    platform::db::RaiseJet(platform::db::jeterr::TableExists, QStringLiteral("USER"));
                kvb::RecordDbVersion(version == 196 ? 197 : version);
            });
        }
        return steps;
    }

    static QList<qint32> Range(qint32 first, qint32 last)
    {
        QList<qint32> versions;
        for (const qint32 version : kvb::UpgradeChainVersions()) {
            if (version >= first && version <= last)
                versions.append(version);
        }
        return versions;
    }

    QString dbPath;
    QList<qint32> ran;
};

} // namespace kvbtest
