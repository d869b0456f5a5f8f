/*
 * Checks how waiting receipts regain their piece numbers from an earlier year's copy of the
 * database. Small copies are built in the archive folder, the one to use is looked up by its name,
 * and its RECUDELAI rows are compared with the open year. Only the piece of a matching row may
 * change, and a damaged copy must change nothing.
 */
#include "rents/receipts/receiptsync.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "schema/catalogue/newdatabase.h"
#include "tests/rents/receipts/delayedreceiptsfixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ReceiptSyncTest : public kvbtest::DelayedReceiptsTest {
protected:
    // A year copy of the open database in its ANT folder, holding the receipt rows given.
    QString copy(const QString& date, const QList<QList<platform::Variant>>& rows)
    {
        // The folder has to exist before a database can be created in it.
        QDir().mkpath(kvb::ArchFolder());
        const QString file = kvb::ArchFolder() + kvb::GetArchBaseName(kvb::MainDb().Name()) + date + ".MDB";
        platform::db::Database archive = kvb::CreateAccountingYearDb(file);
        for (const QList<platform::Variant>& row : rows)
            archive.Execute("INSERT INTO RECUDELAI (NUM, NUMLOC, TOT, PIECE, [DATE]) VALUES (?, ?, ?, ?, #12/20/2025#)", row);
        archive.Close();
        return file;
    }
};

// The year is 2026, so 31-12-2025 wins over 30-06-2025, and 2024 is too old.
TEST_F(ReceiptSyncTest, PiecesCopiedFromTheLatestPreviousYearCopy)
{
    EXPECT_TRUE(kvb::PreviousYearCopyPath().isEmpty());
    copy("30-06-2025", {});
    copy("31-12-2024", {}); // the year before the previous one
    const QString latest = copy("31-12-2025", {{receipt, tenant, 810.0, "R000777"}, {receipt + 1, tenant, 810.0, "R000888"}});
    // QFileInfo compares the files meant, not the spelling of their paths.
    EXPECT_EQ(QFileInfo(kvb::PreviousYearCopyPath()), QFileInfo(latest));

    QString error;
    // One row is updated: receipt + 1 exists only in the copy and is not added. The expiry dates
    // differ, so they play no part in the match.
    EXPECT_EQ(kvb::SyncDelayedReceiptsFrom(latest, error), 1);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE FROM RECUDELAI"), QStringList("R000777"));

    // Another tenant or total: left alone.
    const QString other = copy("31-12-2023", {{receipt, tenant, 811.0, "R000999"}, {receipt, owner, 810.0, "R000999"}});
    EXPECT_EQ(kvb::SyncDelayedReceiptsFrom(other, error), 0);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE FROM RECUDELAI"), QStringList("R000777"));
}

TEST_F(ReceiptSyncTest, AnUnreadableCopyChangesNothing)
{
    QDir().mkpath(kvb::ArchFolder());
    const QString file = kvb::ArchFolder() + "BROKEN.MDB";
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database at all, just some bytes of damage");
    broken.close();
    QString error;
    // -1 means failure, with the reason in error; 0 means that nothing matched.
    EXPECT_EQ(kvb::SyncDelayedReceiptsFrom(file, error), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE FROM RECUDELAI"), QStringList("R000001"));
}

} // namespace
