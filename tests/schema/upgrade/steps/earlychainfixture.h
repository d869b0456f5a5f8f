// An accounting-year database made from the schema data at version 1 (year 2000, recorded at
// version 1), installed as the open database, with the steps 2 to 131 as the program holds them
// and helpers to run the chain up to a version and to read the structure back as text.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemadump.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"
#include "tests/schema/upgradechainfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/queryrows.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace kvbtest {

// The steps of versions 2 to 131 as the program holds them.
inline kvb::UpgradeStepTable EarlyChainSteps()
{
    kvb::UpgradeStepTable steps;
    kvb::AddUpgradeSteps002To023(steps);
    kvb::AddUpgradeStep024(steps);
    kvb::AddUpgradeSteps025To045(steps);
    kvb::AddUpgradeSteps046To053(steps);
    kvb::AddUpgradeSteps054To055(steps);
    kvb::AddUpgradeSteps056To069(steps);
    kvb::AddUpgradeSteps070To085(steps);
    kvb::AddUpgradeSteps086To101(steps);
    kvb::AddUpgradeSteps102To122(steps);
    kvb::AddUpgradeSteps123To125(steps);
    kvb::AddUpgradeSteps126To131(steps);
    return steps;
}

// One field as "NAME type(size)[ counter][ zero]".
inline QString EarlyChainDescribe(const kvb::SchemaField& field)
{
    return QStringLiteral("%1 %2(%3)%4%5")
        .arg(field.name)
        .arg(field.type)
        .arg(field.size)
        .arg(field.IsCounter() ? QStringLiteral(" counter") : QString())
        .arg(field.allowZeroLength ? QStringLiteral(" zero") : QString());
}

// The structure of a table as one line per field, in order, then its index names sorted; with
// detail, each index also says whether it is unique or primary and its fields.
inline QStringList EarlyChainLines(const QString& table, const QList<kvb::SchemaField>& fields,
                                   const QList<kvb::SchemaIndex>& indexes, bool detail = false)
{
    QStringList lines;
    for (const kvb::SchemaField& field : fields)
        lines.append(table + QLatin1Char('.') + EarlyChainDescribe(field));
    QStringList names;
    for (const kvb::SchemaIndex& index : indexes)
        names.append(!detail ? index.name.toUpper()
                             : index.name.toUpper() + (index.unique ? QStringLiteral(" unique") : QString())
                                   + (index.primary ? QStringLiteral(" primary") : QString()) + QLatin1Char(' ')
                                   + index.fields.join(u','));
    names.sort();
    for (const QString& name : names)
        lines.append(table + QStringLiteral(" index ") + name);
    return lines;
}

// Every table of the accounting-year database the schema data knows, as it stands in db.
inline QStringList EarlyChainStructure(const platform::db::Database& db)
{
    QStringList lines;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty())
            continue;
        const kvb::SchemaTable made = kvb::DumpTable(db, table.name);
        if (!made.name.isEmpty())
            lines += EarlyChainLines(table.name, made.fields, made.indexes, true);
    }
    return lines;
}

// What is in one list and not the other, for a failure message.
inline QString EarlyChainDifference(const QStringList& expected, const QStringList& actual)
{
    QStringList missing;
    QStringList extra;
    for (const QString& line : expected)
        if (!actual.contains(line))
            missing.append(line);
    for (const QString& line : actual)
        if (!expected.contains(line))
            extra.append(line);
    if (missing.isEmpty() && extra.isEmpty())
        return {};
    return QStringLiteral("missing:\n") + missing.join(u'\n') + QStringLiteral("\nextra:\n") + extra.join(u'\n');
}

// What differs between the structure of db and the schema data at version, for a failure
// message; the indexes only the repair of one office makes are left out of the comparison.
inline QString EarlyChainSchemaDifference(const platform::db::Database& db, qint32 version)
{
    QStringList expected;
    QStringList actual;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty())
            continue;
        expected += EarlyChainLines(table.name, kvb::FieldsAt(table, version), kvb::IndexesAt(table, version));
        const kvb::SchemaTable made = kvb::DumpTable(db, table.name);
        QList<kvb::SchemaIndex> indexes;
        for (const kvb::SchemaIndex& index : made.indexes) {
            // An index only the repair of one office makes; a name the chain also makes is compared.
            const bool office = std::all_of(table.indexes.begin(), table.indexes.end(), [&](const kvb::SchemaIndex& i) {
                return i.office || i.name.compare(index.name, Qt::CaseInsensitive) != 0;
            }) && std::any_of(table.indexes.begin(), table.indexes.end(), [&](const kvb::SchemaIndex& i) {
                return i.name.compare(index.name, Qt::CaseInsensitive) == 0;
            });
            if (!office)
                indexes.append(index);
        }
        if (!made.name.isEmpty())
            actual += EarlyChainLines(table.name, made.fields, indexes);
    }
    return EarlyChainDifference(expected, actual);
}

// The steps first to last of production, each run, then (unless in reported, whose passages let
// their first failure end them, or when it did not record its version) set back one version and
// run again: a second run must record the version again and leave the structure as it was.
// What went wrong is added to faults; rerun counts the second runs.
inline kvb::UpgradeStepTable EarlyChainRerunSteps(const kvb::UpgradeStepTable& production, qint32 first, qint32 last,
                                                  const QSet<qint32>& reported, QStringList& faults, qint32& rerun)
{
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version < first || version > last)
            continue;
        const kvb::UpgradeStepTable::Routine step = *production.Find(version);
        steps.Add(version, [&faults, &rerun, &reported, version, step] {
            step();
            if (reported.contains(version) || kvb::ReadDbVersion() != version)
                return;
            ++rerun;
            const QStringList before = EarlyChainStructure(kvb::MainDb());
            kvb::RecordDbVersion(version - 1);
            try {
                step();
            } catch (const std::exception& error) {
                faults.append(QStringLiteral("step %1 failed again: %2").arg(version).arg(QString::fromLocal8Bit(error.what())));
                return;
            }
            if (kvb::ReadDbVersion() != version)
                faults.append(QStringLiteral("step %1 left version %2").arg(version).arg(kvb::ReadDbVersion()));
            const QString difference = EarlyChainDifference(before, EarlyChainStructure(kvb::MainDb()));
            if (!difference.isEmpty())
                faults.append(QStringLiteral("step %1 changed the structure:\n%2").arg(version).arg(difference));
        });
    }
    return steps;
}

// The rows of a query, each as its values joined by "|" (Null as "").
inline QStringList EarlyChainRows(platform::db::Database db, const QString& sql,
                                  const QList<platform::Variant>& parameters = {})
{
    return QueryRows(db, sql, parameters);
}

class EarlyChainTest : public ProgramTreeTest {
protected:
    // The version the database is made at (and recorded at), with the accounting date.
    virtual qint32 FirstVersion() const { return 1; }
    virtual QString AccountingDate() const { return QStringLiteral("01/01/2000"); }

    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        dbPath = path(QStringLiteral("data/KVB.MDB"));
        QDir().mkpath(QFileInfo(dbPath).path());
        platform::db::Database db = platform::db::Database::Create(dbPath);
        for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
            if (table.database.isEmpty() && kvb::PresentAt(table, FirstVersion()))
                kvb::EnsureSchemaTable(db, table, FirstVersion());
        }
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, ?)", {AccountingDate()});
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, ?)", {QString::number(FirstVersion())});
        kvb::InstallMainDb(db);
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
        // A lease's rent total: its number plus 1000, so that a step shows which lease it wrote.
        kvb::InstallLeaseRentTotal([](qint32 lease) { return 1000.0 + lease; });
        // The update of every lease marks the leases it went through.
        kvb::InstallLeasesUpdate([] { kvb::MainDb().Execute("UPDATE BAIL SET NIVEAURELANCE=9"); });
    }

    void TearDown() override
    {
        kvb::InstallLastNoEcr({});
        kvb::InstallLeaseRentTotal({});
        kvb::InstallLeasesUpdate({});
        kvb::ForgetMainDb();
        ProgramTreeTest::TearDown();
    }

    // The chain up to last with the given steps: it stops at the first version it does not hold.
    // The steps' own messages, in order, are answered OK.
    kvb::UpgradeOutcome RunChain(const kvb::UpgradeStepTable& steps, qint32 last = 131, const QStringList& messages = {})
    {
        DialogScript dialogs;
        for (const QString& message : messages)
            dialogs.AnswerMsgBox(platform::ui::vbOK, message);
        dialogs.AnswerMsgBox(platform::ui::vbOK,
                             QStringLiteral("l'étape %1 n'existe pas").arg(NextVersion(last)));
        RecordingUpgradeHost host(dbPath);
        return kvb::CheckAndUpgradeDb(host, steps);
    }

    // The production steps up to last (the chain then stops at the next one).
    static kvb::UpgradeStepTable StepsUpTo(qint32 last)
    {
        const kvb::UpgradeStepTable all = EarlyChainSteps();
        kvb::UpgradeStepTable steps;
        for (const qint32 version : kvb::UpgradeChainVersions()) {
            if (version <= last && all.Find(version))
                steps.Add(version, *all.Find(version));
        }
        return steps;
    }

    // The chain up to last, then the database open again as the open database (the chain's stop
    // at the next version closed it).
    void RunTo(qint32 last)
    {
        EXPECT_EQ(RunChain(StepsUpTo(last), last), kvb::UpgradeOutcome::StepMissing);
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    }
    void RunTo131() { RunTo(131); }

    static qint32 NextVersion(qint32 version)
    {
        for (const qint32 next : kvb::UpgradeChainVersions())
            if (next > version)
                return next;
        return version + 1;
    }

    // The recorded version, read through a handle of the test's own.
    QString StoredVersion() const
    {
        platform::db::Database db = platform::db::Database::Open(dbPath);
        platform::db::Recordset rs = db.OpenRecordset("SELECT PREF FROM PREF WHERE NUM=46", platform::db::dbOpenSnapshot);
        const QString value = rs.Eof() ? QString() : platform::CStr(rs.Value(u"PREF"));
        rs.Close();
        db.Close();
        return value;
    }

    QString LogText() const
    {
        const QString log = QFileInfo(dbPath).path() + QStringLiteral("/KVB-MAJ.LOG");
        return QFile::exists(log) ? platform::ReadTextFile(log) : QString();
    }

    QString dbPath;
};

} // namespace kvbtest
