/*
 * Exercises reading and writing numbered parameters in the PREF table, and the MODIFPARAM audit
 * rows that some of those writes leave behind. SetUp seeds parameter 2 and the current user first,
 * because an audit row takes its date and its author from them. Results are checked through
 * ReadPref, which trims and falls back, or directly in the tables through Stored and AuditRows,
 * which show what was really written. The main database and the current user are state shared with
 * the code under test, so a test that swaps the database must install the new one before it
 * writes.
 */
#include "core/users/currentuser.h"
#include "core/records/maindb.h"
#include "core/users/passwordhash.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/errornumber.h"

namespace {

using platform::Variant;
using platform::db::Recordset;

class PrefsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        PutPref(db, 2, QStringLiteral("15/03/2024"));
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
    }


    struct AuditRow {
        QString var, oldVal, newVal, userRef;
        Variant date;
        int typeModif;
    };

    // Ordering by NUM gives the rows in the order of their numbers, so the tests can match rows[0]
    // to the first audited write and rows[1] to the next.
    std::vector<AuditRow> AuditRows()
    {
        std::vector<AuditRow> rows;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM MODIFPARAM ORDER BY NUM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto text = [&](const char* field) { return platform::CStr(kvb::GetField(rs, QLatin1String(field))); };
            rows.push_back({text("VAR"), text("OLDVAL"), text("NEWVAL"), text("USERREF"), rs.Value(u"DATE"),
                            platform::CLng(rs.Value(u"TYPEMODIF"))});
        }
        return rows;
    }

    // Reads the table without ReadPref, so that a row never created ("<no row>") can be told from
    // a row holding an empty text, which ReadPref answers alike.
    QString Stored(int num)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT PREF FROM PREF WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        return rs.Eof() ? QStringLiteral("<no row>") : platform::CStr(kvb::GetField(rs, QStringLiteral("PREF")));
    }
};

TEST_F(PrefsTest, ReadPrefTrimsAndAnswersEmptyForMissingRows)
{
    PutPref(db, 12, QStringLiteral("  75008  "));
    PutPref(db, 13, QString());
    EXPECT_EQ(kvb::ReadPref(12), "75008");
    EXPECT_EQ(kvb::ReadPref(13), "");
    EXPECT_EQ(kvb::ReadPref(14), "");
}

TEST_F(PrefsTest, ReadPrefBeforeAnyDatabaseIsOpenIsEmpty)
{
    kvb::ForgetMainDb();
    EXPECT_EQ(kvb::ReadPref(2), "");
}

TEST_F(PrefsTest, ReadPrefOfAnotherDatabaseFallsBackOnTheOpenOne)
{
    PutPref(db, 46, QStringLiteral("378"));
    PutPref(db, 1, QStringLiteral("ETUDE DURAND"));
    platform::db::Database archive = CreateAccountingDb(QStringLiteral("data/ANT/2019/KVB.MDB"));
    PutPref(archive, 46, QStringLiteral(" 301 "));
    EXPECT_EQ(kvb::ReadPref(46, archive), "301");
    // The archive has no row 1, so the answer comes from the open database, whereas number 46
    // exists in both and the archive's own value wins.
    EXPECT_EQ(kvb::ReadPref(1, archive), "ETUDE DURAND");
    EXPECT_EQ(kvb::ReadPref(46, kvb::MainDb()), "378");
}

TEST_F(PrefsTest, WritingCreatesOnlyTheRowAskedFor)
{
    // With row 2 from SetUp this fills 2 to 258, so a count above 258 sees only what WritePref
    // adds: one row for 300, and no filler rows for 259 to 299.
    for (int num = 3; num <= 258; ++num)
        PutPref(db, num, QString::number(num));
    kvb::WritePref(300, QStringLiteral("x"));
    EXPECT_EQ(Stored(300), "x");
    EXPECT_EQ(Count(db, "PREF", "NUM>258"), 1);
    EXPECT_EQ(kvb::ReadPref(280), "");
    EXPECT_EQ(kvb::ReadPref(300), "x");

    // A number below the counter's next value is created in place too.
    kvb::WritePref(260, QStringLiteral("y"));
    EXPECT_EQ(Stored(260), "y");
    EXPECT_EQ(Count(db, "PREF", "NUM>258"), 2);

    // The retired switch the last upgrade step resets is accepted, without an audit row.
    kvb::WritePref(445, QStringLiteral("0"));
    EXPECT_EQ(Stored(445), "0");
    EXPECT_TRUE(AuditRows().empty());
}

TEST_F(PrefsTest, WritingReplacesTheValueOfAnExistingRow)
{
    PutPref(db, 9, QStringLiteral("Maître DURAND"));
    EXPECT_EQ(kvb::WritePref(9, QStringLiteral("Maître MARTIN")), Variant());
    EXPECT_EQ(Stored(9), "Maître MARTIN");
    EXPECT_EQ(Count(db, "PREF", "NUM=9"), 1);
    EXPECT_TRUE(AuditRows().empty()); // "NOTAIRE" is not audited
}

TEST_F(PrefsTest, AnAuditedParameterLeavesOneRowPerRealChange)
{
    kvb::WritePref(1, QStringLiteral("ETUDE DURAND"));
    // Differs from the stored text only by outer blanks: no audit row is written, yet the value is
    // stored untrimmed, as the old value of the next change shows.
    kvb::WritePref(1, QStringLiteral("  ETUDE DURAND "));
    kvb::WritePref(1, QStringLiteral("ETUDE MARTIN"));
    const std::vector<AuditRow> rows = AuditRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].var, "Intitulé ETUDE");
    EXPECT_EQ(rows[0].oldVal, "");
    EXPECT_EQ(rows[0].newVal, "ETUDE DURAND");
    EXPECT_EQ(rows[0].date, Variant(QDate(2024, 3, 15)));
    EXPECT_EQ(rows[0].userRef, "JD");
    EXPECT_EQ(rows[0].typeModif, 4);
    EXPECT_EQ(rows[1].oldVal, "  ETUDE DURAND ");
    EXPECT_EQ(rows[1].newVal, "ETUDE MARTIN");
}

TEST_F(PrefsTest, AnOlderAuditTableIsNotWrittenButTheAccountantAlertAlwaysIs)
{
    // The replacement database starts without SetUp's parameter 2, so the accounting date has to
    // be put in again before an audited write can be dated.
    kvb::ForgetMainDb();
    db.Close();
    db = CreateAccountingDb(QStringLiteral("data/OLD/KVB.MDB"), 7);
    PutPref(db, 2, QStringLiteral("15/03/2024"));
    kvb::InstallMainDb(db);

    kvb::WritePref(1, QStringLiteral("ETUDE DURAND"));
    kvb::WritePref(434, QStringLiteral("1"));
    kvb::WritePref(435, QStringLiteral("compta@exemple.fr"));
    // A trailing blank is no real change, so the address leaves one row; with the one for 434 that
    // makes two, and parameter 1 leaves none here.
    kvb::WritePref(435, QStringLiteral("compta@exemple.fr "));
    const std::vector<AuditRow> rows = AuditRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].var, "Pas de comptable");
    EXPECT_EQ(rows[0].newVal, "1");
    EXPECT_EQ(rows[0].typeModif, 20);
    EXPECT_EQ(rows[1].var, "Adresse e-mail du comptable");
    EXPECT_EQ(rows[1].oldVal, "");
    EXPECT_EQ(rows[1].newVal, "compta@exemple.fr");
    EXPECT_EQ(rows[1].typeModif, 20);
    EXPECT_EQ(rows[1].userRef, "JD");
}

TEST_F(PrefsTest, FailuresGoToTheCaller)
{
    // Numbers 0 and 446 are refused with error 9 (445 is still accepted above), and nothing is
    // inserted: the one row counted is SetUp's.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(0, QStringLiteral("x")); }), 9);
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(446, QStringLiteral("x")); }), 9);
    EXPECT_EQ(Count(db, "PREF"), 1);

    // An audit row needs the accounting date as a date.
    kvb::WritePref(2, QStringLiteral("pas de date"));
    // Error 13 is the type mismatch of a text that cannot be read as a date.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(1, QStringLiteral("ETUDE")); }), 13);
    // Parameters without audit are written all the same.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(9, QStringLiteral("Maître MARTIN")); }), 0);
}

TEST_F(PrefsTest, ProfilePasswordsAreStoredAsHashes)
{
    kvb::WritePref(39, QStringLiteral("secret"));
    const QString stored = kvb::ReadPref(39);
    EXPECT_TRUE(kvb::IsPasswordHash(stored));
    EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("secret")), kvb::PasswordCheck::Right);

    const QString hash = kvb::HashPassword(QStringLiteral("autre"));
    // A value that is already a hash is stored unchanged, since hashing it again would make the
    // password impossible to check. An empty value stays empty, which clears the password.
    kvb::WritePref(40, hash);
    EXPECT_EQ(kvb::ReadPref(40), hash);
    kvb::WritePref(40, QString());
    EXPECT_EQ(kvb::ReadPref(40), "");
    // Other parameters are stored as given.
    kvb::WritePref(9, QStringLiteral("secret"));
    EXPECT_EQ(kvb::ReadPref(9), "secret");
}

} // namespace
