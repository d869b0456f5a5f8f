// Steps 2 to 131 run on a database made from the schema data at version 1.
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemadump.h"
#include "schema/upgrade/upgradelog.h"
#include "schema/upgrade/upgradeservices.h"
#include "schema/upgrade/upgradesteps.h"
#include "schema/upgrade/upgradestructure.h"
#include "tests/schema/upgradechainfixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The steps of versions 2 to 131 as the program holds them.
kvb::UpgradeStepTable earlychainSteps()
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

QString earlychainDescribe(const kvb::SchemaField& field)
{
    return QStringLiteral("%1 %2(%3)%4%5")
        .arg(field.name)
        .arg(field.type)
        .arg(field.size)
        .arg(field.IsCounter() ? QStringLiteral(" counter") : QString())
        .arg(field.allowZeroLength ? QStringLiteral(" zero") : QString());
}

// The structure of a table as one line per field (and index name), for comparison.
QStringList earlychainLines(const QString& table, const QList<kvb::SchemaField>& fields,
                            const QList<kvb::SchemaIndex>& indexes)
{
    QStringList lines;
    for (const kvb::SchemaField& field : fields)
        lines.append(table + QLatin1Char('.') + earlychainDescribe(field));
    QStringList names;
    for (const kvb::SchemaIndex& index : indexes)
        names.append(index.name.toUpper());
    names.sort();
    for (const QString& name : names)
        lines.append(table + QStringLiteral(" index ") + name);
    return lines;
}

class EarlyChainTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        dbPath = path(QStringLiteral("data/KVB.MDB"));
        QDir().mkpath(QFileInfo(dbPath).path());
        platform::db::Database db = platform::db::Database::Create(dbPath);
        for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
            if (table.database.isEmpty() && kvb::PresentAt(table, 1))
                kvb::EnsureSchemaTable(db, table, 1);
        }
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '01/01/2000')");
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, '1')");
        kvb::InstallMainDb(db);
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
    }

    void TearDown() override
    {
        kvb::InstallLastNoEcr({});
        kvb::ForgetMainDb();
        ProgramTreeTest::TearDown();
    }

    // The chain to 131; it stops at 132, which these steps do not hold.
    void RunTo131()
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape 132 n'existe pas"));
        kvbtest::RecordingUpgradeHost host(dbPath);
        EXPECT_EQ(kvb::CheckAndUpgradeDb(host, earlychainSteps()), kvb::UpgradeOutcome::StepMissing);
    }

    QString dbPath;
};

TEST_F(EarlyChainTest, VersionOneThroughTheChainEqualsTheSchemaDataAt131)
{
    RunTo131();
    platform::db::Database db = platform::db::Database::Open(dbPath);
    QStringList expected;
    QStringList actual;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty())
            continue;
        expected += earlychainLines(table.name, kvb::FieldsAt(table, 131), kvb::IndexesAt(table, 131));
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
            actual += earlychainLines(table.name, made.fields, indexes);
    }
    platform::db::Recordset rs = db.OpenRecordset("SELECT PREF FROM PREF WHERE NUM=46", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(u"PREF")), QStringLiteral("131"));
    rs.Close();
    db.Close();
    QStringList missing;
    QStringList extra;
    for (const QString& line : expected)
        if (!actual.contains(line))
            missing.append(line);
    for (const QString& line : actual)
        if (!expected.contains(line))
            extra.append(line);
    EXPECT_TRUE(missing.isEmpty() && extra.isEmpty())
        << "missing:\n" << qPrintable(missing.join(u'\n')) << "\nextra:\n" << qPrintable(extra.join(u'\n'));
}

} // namespace
