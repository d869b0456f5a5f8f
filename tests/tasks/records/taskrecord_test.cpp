#include "tasks/records/taskrecord.h"
#include "tests/tasks/taskdbfixture.h"

#include <gtest/gtest.h>

namespace {

using TaskRecords = kvbtest::TaskDbTest;

kvb::TaskRecord sample(qint32 account)
{
    kvb::TaskRecord task;
    task.numLien = account;
    task.auteur = "AB";
    task.date = "02/06/2025";
    task.lib = "RAPPELER LE CLIENT";
    task.resp = "CD";
    task.dtech = "20/06/2025";
    task.dtalerte = "06/06/2025";
    task.notes = "LIGNE 1\r\nLIGNE 2";
    task.indicAlerte = 12;
    task.repete = true;
    return task;
}

TEST_F(TaskRecords, SavedWholeAndReadBack)
{
    kvb::TaskRecord task = sample(dupont);
    kvb::SaveTaskRecord(task);
    ASSERT_GT(task.num, 0);
    kvb::TaskRecord read;
    ASSERT_TRUE(kvb::ReadTaskRecord(task.num, read));
    EXPECT_EQ(read.lib, "RAPPELER LE CLIENT");
    EXPECT_EQ(read.dtalerte, "06/06/2025");
    EXPECT_EQ(read.notes, task.notes);
    EXPECT_EQ(read.indicAlerte, 12);
    EXPECT_TRUE(read.repete);
    EXPECT_FALSE(read.clo);
    EXPECT_EQ(read.numLien, dupont);

    // Closed and saved again: the same row, an empty due date stored empty.
    read.clo = true;
    read.dtclo = "11/06/2025";
    read.clopar = "AB";
    read.dtech.clear();
    kvb::SaveTaskRecord(read);
    EXPECT_EQ(read.num, task.num);
    EXPECT_EQ(count("SELECT * FROM TACHES WHERE CLO=1 AND DTECH IS NULL AND CLOPAR='AB'", {}), 1);
    EXPECT_FALSE(kvb::ReadTaskRecord(task.num + 100, read));
}

TEST_F(TaskRecords, StoredFieldByFieldOverWhatOthersChanged)
{
    const qint32 num = kvb::InsertTaskRecord(sample(dupont));
    EXPECT_EQ(count("SELECT * FROM TACHES WHERE CLO IS NULL", {}), 1) << "a new task's CLO stays empty";
    kvb::TaskRecord pane;
    ASSERT_TRUE(kvb::ReadTaskRecord(num, pane));
    // Another workstation changes the notes meanwhile.
    db.Execute("UPDATE TACHES SET NOTES='AUTRE POSTE' WHERE NUM=?", {num});
    pane.lib = "NOUVEAU LIBELLE";
    pane.dtalerte = "13/06/2025";
    pane.indicAlerte = 11;
    ASSERT_TRUE(kvb::StoreTaskField(pane, 3));
    kvb::TaskRecord read;
    ASSERT_TRUE(kvb::ReadTaskRecord(num, read));
    EXPECT_EQ(read.lib, "NOUVEAU LIBELLE");
    EXPECT_EQ(read.notes, "AUTRE POSTE");
    EXPECT_EQ(read.dtalerte, "13/06/2025") << "the alert date goes with every field";
    EXPECT_EQ(read.indicAlerte, 11);
    EXPECT_EQ(count("SELECT * FROM TACHES WHERE CLO=0", {}), 1);

    pane.repete = false;
    pane.numLien = martin;
    ASSERT_TRUE(kvb::StoreTaskField(pane, -1));
    ASSERT_TRUE(kvb::ReadTaskRecord(num, read));
    EXPECT_FALSE(read.repete);
    EXPECT_EQ(read.numLien, dupont) << "only the repeat mark was stored";

    db.Execute("DELETE * FROM TACHES WHERE NUM=?", {num});
    EXPECT_FALSE(kvb::StoreTaskField(pane, 3)) << "a task deleted elsewhere is not stored again";
    EXPECT_EQ(count("SELECT * FROM TACHES", {}), 0);
}

} // namespace
