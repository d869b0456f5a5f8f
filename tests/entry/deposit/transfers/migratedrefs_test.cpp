#include "platform/os/files/textfile.h"
#include "schema/repair/services/migrated4119.h"
#include "tests/entry/deposit/depositfixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Mode 1 of the repair: migrated 4119 accounts whose locked reference still reads "A…" take back
// the "F" reference an archived transfer of their own quotes.
class MigratedReferences : public kvbtest::DepositDbTest {
protected:
    qint32 migrated(const char* number, const char* title, const char* reference, int locked, bool migratedAccount)
    {
        const qint32 num = addAccount("4119", number, title);
        db.Execute("UPDATE CPT SET JFC_PAYS=?, REFCDC_NONMODIF=?, MIGRATION_DATE=? WHERE NUM=?",
                   {QString::fromLatin1(reference), locked,
                    migratedAccount ? platform::Variant(QDate(2026, 1, 10)) : platform::Variant::Null(), num});
        return num;
    }

    void archive(int num, qint32 account, const char* idAff)
    {
        db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, IDAFF, MT, LIB) VALUES (?, ?, ?, 10, 'TRANSFERT DCN/DO')",
                   {num, account, QString::fromLatin1(idAff)});
    }

    QStringList reports()
    {
        return QDir(path(QStringLiteral("data/EDI-LOG/VORELI")))
            .entryList({QStringLiteral("20260316-* - correction réf.txt")}, QDir::Files, QDir::Name);
    }
};

TEST_F(MigratedReferences, EachCaseKeepsOrTakesItsReference)
{
    const struct Case {
        const char* number;
        const char* title;
        const char* reference;
        int locked;
        bool migratedAccount;
        const char* archived; // the F reference of an archived order of the account, "" for none
        const char* after;
    } cases[] = {
        {"000801", "ALBERT", "A2000000000001", 1, true, "F0000000000801", "F0000000000801"}, // taken back
        {"000802", "BRUNO", "A2000000000002", 1, true, "", "A2000000000002"},                // none found, kept
        {"000803", "CARL", "A2000000000003", 0, true, "F0000000000803", "A2000000000003"},   // not locked
        {"000804", "DENIS", "A2000000000004", 1, false, "F0000000000804", "A2000000000004"}, // not migrated
        {"000805", "EMILE", "F0000000000005", 1, true, "F0000000000099", "F0000000000005"},  // already new
    };
    std::vector<qint32> nums;
    int archivedNum = 1;
    for (const Case& c : cases) {
        nums.push_back(migrated(c.number, c.title, c.reference, c.locked, c.migratedAccount));
        if (*c.archived != 0)
            archive(archivedNum++, nums.back(), c.archived);
    }
    archive(archivedNum, nums[1], "A1000000000002"); // an old-style quote is no new reference

    kvb::FixMigrated4119(1, true);
    for (size_t i = 0; i < nums.size(); ++i)
        EXPECT_EQ(text("SELECT JFC_PAYS FROM CPT WHERE NUM=?", {nums[i]}), cases[i].after) << cases[i].title;
    const QStringList made = reports();
    ASSERT_EQ(made.size(), 1);
    const QString report = platform::ReadTextFile(path("data/EDI-LOG/VORELI/" + made.first()));
    EXPECT_TRUE(report.contains("4119-000801 ALBERT : A2000000000001 -> F0000000000801\r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("4119-000802 BRUNO : A2000000000002 -> non trouvé.\r\n")) << report.toStdString();
    EXPECT_FALSE(report.contains("CARL")) << "an unlocked reference is not read";
    EXPECT_TRUE(report.endsWith("1 nouvelle(s) référence(s) récupérée(s) sur 2.")) << report.toStdString();
}

TEST_F(MigratedReferences, NoAccountToReadWritesNoReport)
{
    migrated("000806", "FELIX", "A2000000000006", 0, true);
    kvb::FixMigrated4119(1, true);
    EXPECT_TRUE(reports().isEmpty());
}

} // namespace
