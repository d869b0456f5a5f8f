// The whole chain as the program holds it, from a database made from the schema data at version
// 1 through two openings (the chain stops after step 210), ends equal to the schema data at 378
// with no step stopped on the way.
#include "core/files/operations/filetext.h"
#include "core/settings/officefolders.h"
#include "core/users/currentuser.h"
#include "schema/newyear/newyeardb.h"
#include "schema/newyear/newyearprefs.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "tests/schema/upgrade/steps/levychainfixture.h"
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

#include <QDir>
#include <QMap>

namespace {

class WholeChainTest : public kvbtest::LevyChainTest {
protected:
    void SetUp() override
    {
        EarlyChainTest::SetUp();
        kvb::InitOfficeFolders();
        kvb::InstallOpenArchDb([this] { return OpenArchive(); });
        // The posted lines are centralised by the posting side, which these tests leave out.
        kvb::InstallCentraliser([] {});
        // An opening runs under a logged-in user, and the standard fee templates ship with the program.
        kvb::SetCurrentUserRef(QStringLiteral("ADM"));
        QDir().mkpath(path(QStringLiteral("data/Canevas")));
        QDir().mkpath(path(QStringLiteral("data/Projets")));
        for (const char* name : {"REMCLI.CAN", "REMCOL.CAN", "NOT2.CAN", "ACCNOT2.CAN"})
            kvb::WriteFileText(QStringLiteral("TITRE,REMISE\r\n70620500.01;EMOL;A;B;C\r\n"),
                               path(QStringLiteral("data/Canevas/")) + QString::fromLatin1(name));
    }
    void TearDown() override
    {
        kvb::InstallCentraliser({});
        LevyChainTest::TearDown();
    }

    kvb::UpgradeOutcome Open(const QStringList& messages)
    {
        kvb::UpgradeOutcome outcome;
        {
            kvbtest::DialogScript dialogs;
            for (const QString& message : messages)
                dialogs.AnswerMsgBox(platform::ui::vbOK, message);
            kvbtest::RecordingUpgradeHost host(dbPath);
            outcome = kvb::CheckAndUpgradeDb(host, kvb::ProductionUpgradeSteps());
        }
        if (kvb::MainDb().isNothing())
            kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        return outcome;
    }
};

TEST_F(WholeChainTest, VersionOneThroughTwoOpeningsEqualsTheSchemaDataAt378)
{
    EXPECT_EQ(Open({QStringLiteral("pour poursuivre la mise à jour")}), kvb::UpgradeOutcome::Restart);
    kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    EXPECT_EQ(Open({}), kvb::UpgradeOutcome::Upgraded);
    EXPECT_EQ(StoredVersion(), QStringLiteral("378"));
    EXPECT_FALSE(LogText().contains(QStringLiteral("interrompue"))) << qPrintable(LogText());

    QStringList expected;
    QStringList actual;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty() || kvbtest::IsTariffFileTable(table))
            continue;
        expected += kvbtest::EarlyChainLines(table.name, kvb::FieldsAt(table, 378), kvb::IndexesAt(table, 378), true);
        const kvb::SchemaTable made = kvb::DumpTable(kvb::MainDb(), table.name);
        if (!made.name.isEmpty())
            actual += kvbtest::EarlyChainLines(table.name, made.fields, made.indexes, true);
    }
    const QString difference = kvbtest::EarlyChainDifference(expected, actual);
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

// The rows of a table, each as its values (by field name) joined by "|" without the row's number, its dates of
// creation and change and the stamp of an account's bank details (they say when, not what), and
// an account's totals (kept by the postings; none yet is none whether Null or 0), sorted.
QStringList WholeChainRows(platform::db::Database db, const QString& table)
{
    platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM [" + table + "]", platform::db::dbOpenSnapshot);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
            const QString name = rs.Fields()[i].Name().toUpper();
            if (name == u"NUM" || name == u"DATECREA" || name == u"DATEMODIF"
                || (table == u"CPT" && (name == u"DEBIT" || name == u"CREDIT" || name == u"BQ_SAISIE")))
                continue;
            const platform::Variant value = rs.Fields()[i].Value();
            values.append(name + u'=' + (value.isNull() ? QString() : platform::CStr(value)));
        }
        // The chain adds some fields in another order than a new table has them.
        values.sort();
        rows.append(values.join(u'|'));
    }
    rs.Close();
    rows.sort();
    return rows;
}

// The parameters a new office's year holds otherwise than a year brought through the chain, and
// why: the office's own facts, a dashboard obligatory from the first day (its files ship), passwords
// asked from the first day, a year kept by this program from its first day, a year already in euros
// (without counter-values in francs), the roots its CRPCEN contribution is levied on, and the
// accounts and journals of its own chart that parameters name.
const QMap<qint32, QString>& WholeChainNewYearValues()
{
    static const QMap<qint32, QString> values = [] {
        QMap<qint32, QString> known{
            {1, QStringLiteral("ETUDE")},
            {48, QStringLiteral("1")},
            {60, QStringLiteral("0")},
            {62, QStringLiteral("1")},
            {153, QStringLiteral("2")},
            {156, QStringLiteral("01/01/2002")},
            {242, QStringLiteral("0")},
            {31, QStringLiteral("706")},
        };
        for (const auto& prefs : {kvb::NewYearAccountPrefs(), kvb::NewYearJournalPrefs()})
            for (const auto& [num, account] : prefs)
                known.insert(num, account);
        return known;
    }();
    return values;
}

TEST_F(WholeChainTest, ANewOfficeYearHoldsTheRowsTheChainWrites)
{
    EXPECT_EQ(Open({QStringLiteral("pour poursuivre la mise à jour")}), kvb::UpgradeOutcome::Restart);
    kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    EXPECT_EQ(Open({}), kvb::UpgradeOutcome::Upgraded);
    platform::db::Database made = kvb::CreateNewYearDb(path(QStringLiteral("data/NEW.MDB")),
                                                       {QStringLiteral("ETUDE"), QDate(2000, 1, 1), QDate(2000, 1, 1)});

    QStringList differences;
    for (const QString& row : kvbtest::EarlyChainRows(kvb::MainDb(), "SELECT NUM, PREF FROM PREF ORDER BY NUM")) {
        const qint32 num = row.section(u'|', 0, 0).toInt();
        const QString expected = WholeChainNewYearValues().value(num, row.section(u'|', 1));
        const QStringList found = kvbtest::EarlyChainRows(made, "SELECT PREF FROM PREF WHERE NUM=?", {num});
        if (found != QStringList{expected})
            differences += QStringLiteral("PREF %1 [%2] expected, [%3] found").arg(num).arg(expected, found.join(u','));
    }
    // The audit trail, the activity journal and the lines recording accounts relabelled say what
    // the chain did, not what a year holds.
    for (const kvb::SchemaTable& table : kvb::DumpDatabase(kvb::MainDb())) {
        if (table.name == u"PREF" || table.name == u"MODIFPARAM" || table.name == u"USERHISTO" || table.name == u"ECR")
            continue;
        const QStringList found = WholeChainRows(made, table.name);
        for (const QString& row : WholeChainRows(kvb::MainDb(), table.name))
            if (!found.contains(row))
                differences += table.name + QStringLiteral(" lacks ") + row;
    }
    made.Close();
    EXPECT_TRUE(differences.isEmpty()) << qPrintable(differences.join(u'\n'));
}

} // namespace
