#include "core/workstation/posts/entryusers.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/vb/format/format.h"
#include "tests/core/workstationfixture.h"

namespace {

class EntryUsersTest : public kvbtest::WorkstationTest {
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        kvb::OpenOccLockFile();
        kvb::Workstation().WorkstationNo = 3;
    }

    static kvb::UserRow row(platform::Variant number, platform::Variant inSaisie, platform::Variant countEcr,
                            platform::Variant countEcrA)
    {
        return {number, QStringLiteral("Poste ") + platform::Format(number), inSaisie, countEcr, countEcrA};
    }
};

TEST_F(EntryUsersTest, MarksTheRowUnderTheUserRowsLock)
{
    services.userRows = {row(2, 0, 0, 0), row(3, 0, 0, 0)};
    services.userRows[1].USERNAME = QStringLiteral("ancien nom");
    platform::SharedFile other(path(QStringLiteral("data/KVB.OCC")));
    const platform::ByteRange userRows = platform::ByteRange::record(kvb::lockrec::UserRows, 1);
    bool lockedDuringUpdate = false;
    services.onUpdateUserRow = [&] { lockedDuringUpdate = other.isLockedElsewhere(userRows); };

    kvb::SetUserInEntry();
    EXPECT_TRUE(lockedDuringUpdate);
    EXPECT_FALSE(other.isLockedElsewhere(userRows));
    EXPECT_EQ(services.userRows[1].USERNAME, platform::Variant("Poste 3"));
    EXPECT_EQ(services.userRows[1].INSAISIE, platform::Variant(1));
    EXPECT_EQ(services.userRows[0].INSAISIE, platform::Variant(0));

    kvb::SetUserOutOfEntry();
    EXPECT_EQ(services.userRows[1].INSAISIE, platform::Variant(0));
}

TEST_F(EntryUsersTest, ConsultationPostNeverMarksNorLists)
{
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    services.userRows = {row(3, 0, 0, 0), row(4, 1, 2, 0)};
    kvb::SetUserInEntry();
    EXPECT_EQ(services.userRows[0].INSAISIE, platform::Variant(0));
    QStringList lines{QStringLiteral("stale")};
    EXPECT_FALSE(kvb::ListUsersInEntry(lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(EntryUsersTest, ListsOtherPostsInEntryOrWithWaitingEntries)
{
    services.userRows = {
        row(5, 0, 0, 4),
        row(3, 1, 9, 9),                 // this workstation
        row(0, 1, 1, 1),                 // no workstation number
        row(2, 0, 0, 0),                 // idle
        row(4, 1, 0, 0),                 // in entry, drafts empty
        row(1, 0, 2, 3),                 // both drafts, entry closed
        row(6, 1, platform::Variant::Null(), platform::Variant::Null()),
        row(7, platform::Variant::Null(), platform::Variant::Null(), 0),
    };
    QStringList lines;
    EXPECT_TRUE(kvb::ListUsersInEntry(lines));
    EXPECT_EQ(lines, QStringList({
                         QStringLiteral("Poste 1 - 2 écriture(s) en attente dans le brouillard d'avance - Saisie fermée"),
                         QStringLiteral("Poste 1 - 3 écriture(s) en attente dans le brouillard - Saisie fermée"),
                         QStringLiteral("Poste 4 - 0 écriture(s) en attente dans le brouillard - Saisie en cours"),
                         QStringLiteral("Poste 5 - 4 écriture(s) en attente dans le brouillard - Saisie fermée"),
                         QStringLiteral("Poste 6 -  écriture(s) en attente dans le brouillard - Saisie en cours"),
                     }));
}

TEST_F(EntryUsersTest, NobodyElseInEntry)
{
    services.userRows = {row(3, 1, 2, 0), row(2, 0, 0, 0)};
    QStringList lines;
    EXPECT_FALSE(kvb::ListUsersInEntry(lines));
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
