// An accounting-year database made from the schema data at version 313 (year 2016, reopened on
// the first of January), installed as the open database, with the four standard fee templates in
// its template folder, and the steps 314 to 378 as the program holds them.
#pragma once

#include "core/files/operations/filetext.h"
#include "core/users/currentuser.h"
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include <QDir>

namespace kvbtest {

// The steps of versions 314 to 378 as the program holds them, up to last. A step of the block
// the program does not hold yet (it waits for an account routine of the posting side) is stood in
// by the record of its version, which is all of its structure.
inline kvb::UpgradeStepTable TariffChainSteps(qint32 last = 378)
{
    kvb::UpgradeStepTable all;
    kvb::AddUpgradeSteps314To330(all);
    kvb::AddUpgradeStep331(all);
    kvb::AddUpgradeSteps332To342(all);
    kvb::AddUpgradeSteps343To361(all);
    kvb::AddUpgradeSteps362To378(all);
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version <= 313 || version > last)
            continue;
        if (all.Find(version))
            steps.Add(version, *all.Find(version));
        else
            steps.Add(version, [version] { kvb::RecordDbVersion(version); });
    }
    return steps;
}

// The tables the tariff file brings, and the copies made of them: their fields come with the
// file, which no step makes, so the schema data cannot say them.
inline bool IsTariffFileTable(const kvb::SchemaTable& table)
{
    const kvb::SchemaTable* source = table.copyOf.isEmpty() ? &table : kvb::FindSchemaTable(table.copyOf);
    return source && source->origin == kvb::SchemaOrigin::Tariff;
}

class TariffChainTest : public EarlyChainTest {
protected:
    static constexpr qint32 kFirst = 313;

    void SetUp() override
    {
        EarlyChainTest::SetUp();
        platform::db::Database early = kvb::MainDb();
        kvb::ForgetMainDb();
        early.Close();
        QFile::remove(dbPath);
        platform::db::Database db = platform::db::Database::Create(dbPath);
        for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
            if (table.database.isEmpty() && kvb::PresentAt(table, kFirst))
                kvb::EnsureSchemaTable(db, table, kFirst);
        }
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '31/12/2016')");
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, '313')");
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (58, '01/01/2016')");
        kvb::InstallMainDb(db);
        // The posted lines are centralised by the posting side, which these tests leave out.
        kvb::InstallCentraliser([] {});
        kvb::SetCurrentUserRef(QStringLiteral("ADM"));
        QDir().mkpath(path(QStringLiteral("data/Canevas")));
        QDir().mkpath(path(QStringLiteral("data/Projets")));
        for (const char* name : {"REMCLI.CAN", "REMCOL.CAN", "NOT2.CAN", "ACCNOT2.CAN"})
            WriteTemplate(QString::fromLatin1(name), QStringLiteral("TITRE,REMISE\r\n70620500.01;EMOL;A;B;C\r\n"));
    }

    // One step of the block run alone on the open database, as the chain runs it.
    static void RunStep(qint32 version)
    {
        kvb::RunningUpgradeStepScope running(version);
        (*TariffChainSteps().Find(version))();
    }

    // The first value of a query on the open database, as text; "" without a row or for Null.
    static QString Value(const QString& sql)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
        const platform::Variant value = rs.Eof() ? platform::Variant() : rs.Value(0);
        rs.Close();
        return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
    }

    void TearDown() override
    {
        kvb::InstallCentraliser({});
        EarlyChainTest::TearDown();
    }

    void WriteTemplate(const QString& name, const QString& text)
    {
        kvb::WriteFileText(text, path(QStringLiteral("data/Canevas/")) + name);
    }

    // The block's steps up to last; the chain stops at the next version, or ends at 378. The
    // database is then open again as the open database.
    kvb::UpgradeOutcome RunBlock(qint32 last = 378)
    {
        kvb::UpgradeOutcome outcome;
        {
            DialogScript dialogs;
            if (last < 378)
                dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape %1 n'existe pas").arg(NextVersion(last)));
            RecordingUpgradeHost host(dbPath);
            outcome = kvb::CheckAndUpgradeDb(host, TariffChainSteps(last));
        }
        if (kvb::MainDb().isNothing())
            kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        return outcome;
    }
};

} // namespace kvbtest
