// The whole chain as the program holds it, from a database made from the schema data at version
// 1 through two openings (the chain stops after step 210), ends equal to the schema data at 378
// with no step stopped on the way.
#include "core/files/filetext.h"
#include "core/settings/officefolders.h"
#include "core/users/currentuser.h"
#include "schema/upgrade/upgradesteps.h"
#include "tests/schema/upgrade/steps/levychainfixture.h"
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

#include <QDir>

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

} // namespace
