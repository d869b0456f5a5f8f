#include "shell/years/archivepopup.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

kvb::ExerciceEntry archive(const QString& path, const QString& kind = "ANT")
{
    return {kind, path, "Exercice " + path.section('/', -1)};
}

TEST(ArchivePopup, ItemsFollowTheKindAntEntriesAndTheirDay)
{
    const QList<kvb::ExerciceEntry> entries{
        {"", "/data/KVB.MDB", "KVB"},
        archive("/data/ANT/KVB31-12-2009.MDB"),
        archive("/data/ANT/KVB00-00-2008.MDB"),
        archive("/data/ANT/KVB31-12-2007.MDB", ""), // marked "* ": not closed by this program
        archive("/data/ANT/KVB231-12-2009.MDB"),
    };
    const std::vector<kvb::AntPopupItem> items = kvb::AntPopupItems(entries, "KVB");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].index, 4);
    EXPECT_TRUE(items[0].made);
    // An entry whose day is not above 0 keeps its number but has no item.
    EXPECT_EQ(items[1].index, 5);
    EXPECT_FALSE(items[1].made);
    EXPECT_EQ(items[2].index, 6);
    EXPECT_TRUE(items[2].made); // "23" after the base name

    EXPECT_EQ(kvb::AntPopupAnswer(1, items, "/data/KVB.MDB"), "/data/KVB.MDB");
    EXPECT_EQ(kvb::AntPopupAnswer(2, items, "/data/KVB.MDB"), "***");
    EXPECT_EQ(kvb::AntPopupAnswer(0, items, "/data/KVB.MDB"), "");
    EXPECT_EQ(kvb::AntPopupAnswer(3, items, "/data/KVB.MDB"), "");
    EXPECT_EQ(kvb::AntPopupAnswer(6, items, "/data/KVB.MDB"), "/data/ANT/KVB231-12-2009.MDB");
}

TEST(ArchivePopup, TheDatePartOfACopy)
{
    EXPECT_EQ(kvb::ArchiveDatePart("KVB31-12-2009.MDB", "KVB"), "");
    EXPECT_EQ(kvb::ArchiveDatePart("KVB31/12/2009.MDB", "KVB"), "31/12/2009");
    EXPECT_EQ(kvb::ArchiveDatePart("KVB31122009.MDB", "KVB"), "31/12/2009");
    EXPECT_EQ(kvb::ArchiveDatePart("kvb31122009.mdb", "KVB"), "31/12/2009");
    EXPECT_EQ(kvb::ArchiveDatePart("KVB231122009.MDB", "KVB"), "");
    EXPECT_EQ(kvb::ArchiveDatePart("KVB231122009.MDB", "KVB2"), "31/12/2009");
    EXPECT_EQ(kvb::ArchiveDatePart("AUTRE31122009.MDB", "KVB"), "");
    EXPECT_EQ(kvb::ArchiveFileName("C:\\Compta\\ANT\\KVB31122009.MDB"), "KVB31122009.MDB");
    EXPECT_EQ(kvb::CurrentDbBaseName("/home/x/data/KVB2.MDB"), "KVB2");
}

class FindArchives : public kvbtest::SchemaDbTest {};

TEST_F(FindArchives, TheMostRecentCopyHoldingTheAccountIsAnsweredOpen)
{
    platform::db::Database recent = NewSchemaDb("data/ANT/KVB31122025.MDB");
    platform::db::Database older = NewSchemaDb("data/ANT/KVB31122024.MDB");
    older.Execute("INSERT INTO CPT (NCPT, LIB) VALUES ('41100001', 'DUPONT')");
    older.Execute("DELETE FROM PREF WHERE NUM=2");
    older.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '31/12/2024')");
    const qint32 num = 1;
    const QList<kvb::ExerciceEntry> entries{archive(path("data/ANT/KVB31122025.MDB")),
                                            archive(path("data/ANT/KVB31122024.MDB"))};
    QString date;
    platform::db::Database found = kvb::FindCptArchives(num, date, entries);
    ASSERT_TRUE(found.IsOpen());
    EXPECT_EQ(date, "31/12/2024");
    found.Close();
    EXPECT_FALSE(kvb::FindCptArchives(99, date, entries).IsOpen());
}

} // namespace
