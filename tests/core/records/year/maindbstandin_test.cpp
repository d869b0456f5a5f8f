// A closed year standing in for the open database: the routines that know only the open one read
// the stand-in, and the open database comes back with the very recordsets it had, whether the
// scope ends normally, by a fault while the stand-in is open, or because the stand-in cannot be
// opened or lacks the parameter table.
#include "core/records/year/maindbstandin.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/error.h"
#include "tests/core/maindbfixture.h"

#include <QFile>

namespace {

using kvb::Pref;

class MainDbStandInTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("INSERT INTO ECR (NOECR, MT) VALUES (1, 10)");
        PutPref(db, Pref::DateComptable, QStringLiteral("15/06/2026"));
        pref = kvb::PrefRs();
        ecr = kvb::EcrRs();
        platform::db::Database closed = CreateAccountingDb(QStringLiteral("data/ANT/Kvb31-12-2025.mdb"));
        PutPref(closed, Pref::DateComptable, QStringLiteral("31/12/2025"));
        closed.Close();
        archive = path(QStringLiteral("data/ANT/Kvb31-12-2025.mdb"));
    }

    // The open database is the current year's again, with the recordsets it had before.
    void expectCurrentBack()
    {
        EXPECT_FALSE(kvb::MainDbStandInActive());
        EXPECT_TRUE(kvb::MainDb() == db);
        EXPECT_TRUE(kvb::PrefRs() == pref);
        EXPECT_TRUE(kvb::EcrRs() == ecr);
        EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), QStringLiteral("15/06/2026"));
        EXPECT_NO_THROW(ecr.MoveFirst()) << "the recordset was never closed";
    }

    QString archive;
    platform::db::Recordset pref;
    platform::db::Recordset ecr;
};

TEST_F(MainDbStandInTest, TheClosedYearIsReadThenTheOpenYearComesBack)
{
    {
        const kvb::MainDbStandIn standIn(archive);
        EXPECT_TRUE(kvb::MainDbStandInActive());
        EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), QStringLiteral("31/12/2025"));
        EXPECT_EQ(QFileInfo(kvb::MainDb().Name()).fileName(), QStringLiteral("Kvb31-12-2025.mdb"));
        EXPECT_TRUE(db.IsOpen()) << "the open year waits behind the stand-in";
    }
    expectCurrentBack();
}

TEST_F(MainDbStandInTest, AFaultWhileTheClosedYearIsOpenBringsTheOpenYearBack)
{
    EXPECT_THROW(
        {
            const kvb::MainDbStandIn standIn(archive);
            kvb::MainDb().OpenRecordset(QStringLiteral("SELECT * FROM FICCSN"));
        },
        platform::Error);
    expectCurrentBack();
}

TEST_F(MainDbStandInTest, AClosedYearThatCannotServeLeavesTheOpenYearInPlace)
{
    struct Case {
        const char* name;
        QByteArray content; // empty: a database without PREF
    } cases[] = {{"not a database", QByteArray("garbage, not a database at all ..........")}, {"no PREF table", QByteArray()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("data/ANT/Kvb31-12-2024.mdb"));
        QFile::remove(file);
        if (c.content.isEmpty()) {
            platform::db::Database::Create(file).Close();
        } else {
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.content.repeated(100));
        }
        EXPECT_THROW(kvb::MainDbStandIn standIn(file), platform::Error);
        expectCurrentBack();
    }
}

} // namespace
