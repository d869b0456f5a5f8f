#include "tests/schema/schemadbfixture.h"

#include "core/records/prefs/prefs.h"
#include "tests/schema/upgradechainfixture.h"
#include "tests/support/dialogscript.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "schema/catalogue/schemadump.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/chain/upgradesteptable.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "tests/support/errornumber.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using kvb::Pref;
using kvb::UpgradeErrors;
using kvbtest::SchemaDbTest;

// A table's structure as one line per field and index, to compare before and after.
QStringList upgradestructureDescribe(const kvb::SchemaTable& table)
{
    QStringList lines;
    for (const kvb::SchemaField& field : table.fields) {
        lines.append(QStringLiteral("%1 %2(%3)%4%5")
                         .arg(field.name)
                         .arg(field.type)
                         .arg(field.size)
                         .arg(field.IsCounter() ? QStringLiteral(" counter") : QString())
                         .arg(field.allowZeroLength ? QStringLiteral(" zero") : QString()));
    }
    for (const kvb::SchemaIndex& index : table.indexes) {
        lines.append(QStringLiteral("index %1 on %2%3%4")
                         .arg(index.name, index.fields.join(QLatin1Char(',')),
                              index.primary ? QStringLiteral(" primary") : QString(),
                              index.unique ? QStringLiteral(" unique") : QString()));
    }
    return lines;
}

QStringList upgradestructureDescribeTable(const platform::db::Database& db, const QString& table)
{
    return upgradestructureDescribe(kvb::DumpTable(db, table));
}

QStringList upgradestructureDescribeDatabase(const platform::db::Database& db)
{
    QStringList lines;
    for (const kvb::SchemaTable& table : kvb::DumpDatabase(db)) {
        lines.append(QStringLiteral("table ") + table.name);
        lines.append(upgradestructureDescribe(table));
    }
    return lines;
}

QStringList upgradestructureFieldNames(const QList<kvb::SchemaField>& fields)
{
    QStringList names;
    for (const kvb::SchemaField& field : fields)
        names.append(field.name);
    return names;
}

class UpgradeStructureTest : public SchemaDbTest {
protected:
    // The test's database opened again once the chain has closed it.
    platform::db::Database NewSchemaDbHandle() const
    {
        return platform::db::Database::Open(path(QStringLiteral("data/KVB.MDB")));
    }

    QString Log() const
    {
        const QString file = path(QStringLiteral("data/KVB-MAJ.LOG"));
        return QFile::exists(file) ? platform::ReadTextFile(file) : QString();
    }
};

TEST_F(UpgradeStructureTest, StepCreatesItsTableAsItStoodThen)
{
    db.Execute("DROP TABLE FICCSN");

    kvb::ApplySchemaStep(db, 8);

    const kvb::SchemaTable made = kvb::DumpTable(db, QStringLiteral("FICCSN"));
    const kvb::SchemaTable* data = kvb::FindSchemaTable(u"FICCSN");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(upgradestructureFieldNames(made.fields), upgradestructureFieldNames(kvb::FieldsAt(*data, 8)));
    EXPECT_TRUE(made.fields[0].IsCounter());
    const kvb::SchemaField* code = made.FindField(u"LCODE");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->size, 6);
    EXPECT_TRUE(code->allowZeroLength);
    QStringList indexes;
    for (const kvb::SchemaIndex& index : made.indexes)
        indexes.append(index.name + (index.primary ? QStringLiteral("*") : QString()));
    indexes.sort();
    EXPECT_EQ(indexes, QStringList({QStringLiteral("LCODE"), QStringLiteral("NUM*")}));
}

TEST_F(UpgradeStructureTest, StepAddsItsFieldsToAnExistingTableKeepingRows)
{
    db.Execute("ALTER TABLE LCR DROP COLUMN ORD1");
    db.Execute("ALTER TABLE LCR DROP COLUMN ORD2");
    const QStringList before = upgradestructureDescribeTable(db, QStringLiteral("LCR"));

    kvb::ApplySchemaStep(db, 4);

    const kvb::SchemaTable lcr = kvb::DumpTable(db, QStringLiteral("LCR"));
    for (const char* name : {"ORD1", "ORD2"}) {
        const kvb::SchemaField* field = lcr.FindField(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->type, int(platform::db::DaoType::Text));
        EXPECT_EQ(field->size, 60);
        EXPECT_TRUE(field->allowZeroLength);
    }
    EXPECT_EQ(lcr.fields.size(), before.size() - lcr.indexes.size() + 2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVB-MAJ.LOG"))));
}

TEST_F(UpgradeStructureTest, StepRunAgainLeavesTheStructureUnchanged)
{
    db.Execute("DROP TABLE FICCSN");
    db.Execute("ALTER TABLE LCR DROP COLUMN ORD1");
    for (const qint32 step : {4, 8, 86, 264}) {
        kvb::ApplySchemaStep(db, step);
        const QStringList once = upgradestructureDescribeDatabase(db);
        kvb::ApplySchemaStep(db, step);
        EXPECT_EQ(upgradestructureDescribeDatabase(db), once) << step;
    }
}

TEST_F(UpgradeStructureTest, EveryStepTwiceOverTheWholeChainChangesNothingTheSecondTime)
{
    for (const qint32 step : kvb::UpgradeChainVersions())
        kvb::ApplySchemaStep(db, step);
    const QStringList once = upgradestructureDescribeDatabase(db);
    QFile::remove(path(QStringLiteral("data/KVB-MAJ.LOG")));

    for (const qint32 step : kvb::UpgradeChainVersions())
        kvb::ApplySchemaStep(db, step);

    EXPECT_EQ(upgradestructureDescribeDatabase(db), once);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVB-MAJ.LOG"))));
}

TEST_F(UpgradeStructureTest, FieldChangedLastByTheStepIsRebuiltInPlace)
{
    db.Execute("INSERT INTO CPT (AFF) VALUES ('Succession Martin')");
    kvb::WidenFields(db, QStringLiteral("CPT"), QStringLiteral("AFF@30"));
    const kvb::SchemaTable narrowed = kvb::DumpTable(db, QStringLiteral("CPT"));
    ASSERT_EQ(narrowed.FindField(u"AFF")->size, 30);

    kvb::ApplySchemaStep(db, 70); // an earlier change: its size is not in the data
    EXPECT_EQ(kvb::DumpTable(db, QStringLiteral("CPT")).FindField(u"AFF")->size, 30);
    kvb::ApplySchemaStep(db, 86);

    const kvb::SchemaTable cpt = kvb::DumpTable(db, QStringLiteral("CPT"));
    EXPECT_EQ(cpt.FindField(u"AFF")->size, 100);
    EXPECT_EQ(upgradestructureFieldNames(cpt.fields), upgradestructureFieldNames(narrowed.fields));
    platform::db::Recordset rs = db.OpenRecordset("SELECT AFF FROM CPT", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(u"AFF")), QStringLiteral("Succession Martin"));
}

class WidenFieldsTest : public SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        db.Execute("CREATE TABLE WIDE (NUM COUNTER, LIBELLE TEXT(50), MT DOUBLE, REF TEXT(7))");
        db.Execute("INSERT INTO WIDE (LIBELLE, MT, REF) VALUES ('Virement reçu de la CDC', 12.5, 'A12')");
        db.Execute("INSERT INTO WIDE (LIBELLE, MT, REF) VALUES (NULL, 3, 'B7')");
    }

    QStringList Rows()
    {
        QStringList rows;
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT * FROM WIDE ORDER BY NUM", platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int f = 0; f < rs.Fields().Count(); ++f)
                values.append(platform::Format(rs.Value(f)));
            rows.append(values.join(QLatin1Char('|')));
        }
        return rows;
    }
};

TEST_F(WidenFieldsTest, WidensEachItemInItsPlaceKeepingValues)
{
    const QStringList rows = Rows();

    kvb::WidenFields(db, QStringLiteral("WIDE"), QStringLiteral("LIBELLE@80//MT@/REF@0/REF@12"));

    EXPECT_EQ(upgradestructureDescribeTable(db, QStringLiteral("WIDE")),
              QStringList({QStringLiteral("NUM 4(4) counter"), QStringLiteral("LIBELLE 10(80) zero"),
                           QStringLiteral("MT 7(8)"), QStringLiteral("REF 10(12) zero")}));
    EXPECT_EQ(Rows(), rows);

    const QStringList once = upgradestructureDescribeTable(db, QStringLiteral("WIDE"));
    kvb::WidenFields(db, QStringLiteral("WIDE"), QStringLiteral("LIBELLE@80"));
    EXPECT_EQ(upgradestructureDescribeTable(db, QStringLiteral("WIDE")), once);
}

TEST_F(WidenFieldsTest, FailedRebuildPutsTheFieldBackWithItsValues)
{
    const QStringList before = upgradestructureDescribeTable(db, QStringLiteral("WIDE"));
    const QStringList rows = Rows();
    const kvb::RunningUpgradeStepScope running(263);

    kvb::WidenFields(db, QStringLiteral("WIDE"), QStringLiteral("LIBELLE@5/NOPE@10"));

    EXPECT_EQ(upgradestructureDescribeTable(db, QStringLiteral("WIDE")), before);
    EXPECT_EQ(Rows(), rows);
    const QStringList log = platform::ReadTextLines(path(QStringLiteral("data/KVB-MAJ.LOG")));
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral("\tEtape 263\t")));
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("\tElargissement du champ WIDE.LIBELLE à 5")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral("\tElargissement du champ WIDE.NOPE à 10")));
}

TEST_F(UpgradeStructureTest, TheProgramsOwnWidthsReachOlderDatabasesAtOpening)
{
    // A database made before the lease number took its letter.
    kvb::WidenFields(db, QStringLiteral("BAILFERM"), QStringLiteral("NOBAIL@5"));
    db.Execute("INSERT INTO BAILFERM (NOBAIL) VALUES ('00012')");
    ASSERT_EQ(kvb::DumpTable(db, QStringLiteral("BAILFERM")).FindField(u"NOBAIL")->size, 5);
    const QStringList before = upgradestructureDescribeTable(db, QStringLiteral("BAILFERM"));

    kvb::WidenOwnFields(db);
    const QStringList widened = upgradestructureDescribeTable(db, QStringLiteral("BAILFERM"));
    EXPECT_EQ(kvb::DumpTable(db, QStringLiteral("BAILFERM")).FindField(u"NOBAIL")->size, 6);
    EXPECT_EQ(widened.size(), before.size()) << "the field keeps its place";
    db.Execute("UPDATE BAILFERM SET NOBAIL='00012A'");
    platform::db::Recordset rs = db.OpenRecordset("SELECT NOBAIL FROM BAILFERM", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(u"NOBAIL")), QStringLiteral("00012A"));
    rs.Close();

    kvb::WidenOwnFields(db);
    EXPECT_EQ(upgradestructureDescribeTable(db, QStringLiteral("BAILFERM")), widened) << "a database already wide is left alone";
}

TEST_F(UpgradeStructureTest, ReportedPassageFailsOnWhatExists)
{
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::ApplySchemaStep(db, 8, UpgradeErrors::Reported); }),
              platform::db::jeterr::TableExists);
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::ApplySchemaStep(db, 4, UpgradeErrors::Reported); }),
              platform::db::jeterr::FieldExists);
    db.Execute("DROP TABLE FICCSN");
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::ApplySchemaStep(db, 8, UpgradeErrors::Reported); }), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVB-MAJ.LOG"))));
}

TEST_F(UpgradeStructureTest, FieldOfAMissingTableIsLoggedNotCreated)
{
    db.Execute("DROP TABLE LCR");
    const kvb::RunningUpgradeStepScope running(4);

    kvb::ApplySchemaStep(db, 4);

    EXPECT_TRUE(kvb::DumpTable(db, QStringLiteral("LCR")).name.isEmpty());
    EXPECT_TRUE(Log().contains(QStringLiteral("\tEtape 4\tErreur 3265 : ")));
    EXPECT_TRUE(Log().contains(QStringLiteral("\tAjout du champ LCR.ORD1")));
}

TEST_F(UpgradeStructureTest, SchemaStepOfTheTableRunsInTheChainAndRecordsItsVersion)
{
    db.Execute("ALTER TABLE LCR DROP COLUMN ORD1");
    kvb::WritePref(Pref::NumeroVersionDb, QStringLiteral("3"));
    kvb::UpgradeStepTable steps;
    steps.AddSchemaStep(4);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape 5 n'existe pas"));
    kvbtest::RecordingUpgradeHost host(db.Name());

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, steps), kvb::UpgradeOutcome::StepMissing);

    platform::db::Database reopened = NewSchemaDbHandle();
    EXPECT_NE(kvb::DumpTable(reopened, QStringLiteral("LCR")).FindField(u"ORD1"), nullptr);
    platform::db::Recordset rs =
        reopened.OpenRecordset("SELECT PREF FROM PREF WHERE NUM=46", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(u"PREF")), QStringLiteral("4"));
    rs.Close();
    reopened.Close();
}

} // namespace
