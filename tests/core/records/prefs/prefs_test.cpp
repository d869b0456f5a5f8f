/*
 * Exercises reading and writing parameters in the PREF table, and the audit rows that some writes
 * leave in MODIFPARAM. ReadPref and WritePref work on the installed main database; ReadPref with a
 * database and WritePrefIn work on another year's. Stored and AuditRows read the tables directly,
 * so a test sees what was written and not what the reading functions make of it. The fixture sets
 * the accounting date and the user first, because audit rows carry both.
 */
#include "core/users/currentuser.h"
#include "core/records/year/maindb.h"
#include "core/users/passwordhash.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/yearprefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/errornumber.h"

namespace {

using kvb::Pref;
using platform::Variant;
using platform::db::Recordset;

class PrefsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        // This is the one PREF row a test starts with; the row counts below rely on it.
        PutPref(db, Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
    }


    // The date stays a Variant so that a test can compare its type as well as its value. typeModif
    // is 4 for an ordinary audited parameter and 20 for the accountant alert.
    struct AuditRow {
        QString var, oldVal, newVal, userRef;
        Variant date;
        int typeModif;
    };

    std::vector<AuditRow> AuditRows() { return AuditRows(db); }
    // Ordered by NUM, so rows[0] is the first change written. The database is a parameter because
    // another year keeps its own audit table.
    static std::vector<AuditRow> AuditRows(platform::db::Database of)
    {
        std::vector<AuditRow> rows;
        Recordset rs = of.OpenRecordset(QStringLiteral("SELECT * FROM MODIFPARAM ORDER BY NUM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto text = [&](const char* field) { return platform::CStr(kvb::GetField(rs, QLatin1String(field))); };
            rows.push_back({text("VAR"), text("OLDVAL"), text("NEWVAL"), text("USERREF"), rs.Value(u"DATE"),
                            platform::CLng(rs.Value(u"TYPEMODIF"))});
        }
        return rows;
    }

    // A parameter by its number, for the cases where the number itself matters.
    static Pref Numbered(int num) { return static_cast<Pref>(num); }

    // Returns the text untrimmed, and a marker when the row is missing; ReadPref would answer an
    // empty string both for a missing row and for an empty value.
    QString Stored(Pref num)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT PREF FROM PREF WHERE NUM=?"),
                                        platform::db::dbOpenSnapshot, {static_cast<qint32>(num)});
        return rs.Eof() ? QStringLiteral("<no row>") : platform::CStr(kvb::GetField(rs, QStringLiteral("PREF")));
    }
};

TEST_F(PrefsTest, ReadPrefTrimsAndAnswersEmptyForMissingRows)
{
    PutPref(db, Pref::CodePostal, QStringLiteral("  75008  "));
    PutPref(db, Pref::Localite, QString());
    EXPECT_EQ(kvb::ReadPref(Pref::CodePostal), "75008");
    EXPECT_EQ(kvb::ReadPref(Pref::Localite), "");
    EXPECT_EQ(kvb::ReadPref(Pref::Telephone), "");
}

TEST_F(PrefsTest, ReadPrefBeforeAnyDatabaseIsOpenIsEmpty)
{
    // With no main database installed the read must answer an empty string and not raise.
    kvb::ForgetMainDb();
    EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), "");
}

TEST_F(PrefsTest, ReadPrefOfAnotherDatabaseFallsBackOnTheOpenOne)
{
    PutPref(db, Pref::NumeroVersionDb, QStringLiteral("378"));
    PutPref(db, Pref::IntituleEtude, QStringLiteral("ETUDE DURAND"));
    platform::db::Database archive = CreateAccountingDb(QStringLiteral("data/ANT/2019/KVB.MDB"));
    // The archive holds this row and no IntituleEtude, so the first read below is answered by the
    // archive, trimmed, and the second by the open database.
    PutPref(archive, Pref::NumeroVersionDb, QStringLiteral(" 301 "));
    EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb, archive), "301");
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude, archive), "ETUDE DURAND");
    EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb, kvb::MainDb()), "378");
}

TEST_F(PrefsTest, WritingCreatesOnlyTheRowAskedFor)
{
    // Rows 3 to 258 exist, so a write that filled the gap up to 300 would add 42 rows. The count
    // of 1 shows that it adds one.
    for (int num = 3; num <= 258; ++num)
        PutPref(db, Numbered(num), QString::number(num));
    kvb::WritePref(Numbered(300), QStringLiteral("x"));
    EXPECT_EQ(Stored(Numbered(300)), "x");
    EXPECT_EQ(Count(db, "PREF", "NUM>258"), 1);
    // A number between the existing rows and the new one still has no row and reads as empty.
    EXPECT_EQ(kvb::ReadPref(Numbered(280)), "");
    EXPECT_EQ(kvb::ReadPref(Numbered(300)), "x");

    // A number below the counter's next value is created in place too.
    kvb::WritePref(Numbered(260), QStringLiteral("y"));
    EXPECT_EQ(Stored(Numbered(260)), "y");
    // The two rows are 300 and 260; nothing was created between them.
    EXPECT_EQ(Count(db, "PREF", "NUM>258"), 2);

    // The retired switch the last upgrade step resets is accepted, without an audit row.
    kvb::WritePref(Pref::InterrupteurRetire, QStringLiteral("0"));
    EXPECT_EQ(Stored(Pref::InterrupteurRetire), "0");
    EXPECT_TRUE(AuditRows().empty());
}

TEST_F(PrefsTest, WritingReplacesTheValueOfAnExistingRow)
{
    PutPref(db, Pref::Notaire, QStringLiteral("Maître DURAND"));
    // A successful write returns an empty Variant.
    EXPECT_EQ(kvb::WritePref(Pref::Notaire, QStringLiteral("Maître MARTIN")), Variant());
    EXPECT_EQ(Stored(Pref::Notaire), "Maître MARTIN");
    EXPECT_EQ(Count(db, "PREF", "NUM=9"), 1);
    EXPECT_TRUE(AuditRows().empty()); // "NOTAIRE" is not audited
}

TEST_F(PrefsTest, AnAuditedParameterLeavesOneRowPerRealChange)
{
    kvb::WritePref(Pref::IntituleEtude, QStringLiteral("ETUDE DURAND"));
    // Differs from the stored value by outer spaces alone: the text is stored as given, but no
    // audit row is written. That is why the old value of the next change still has its spaces.
    kvb::WritePref(Pref::IntituleEtude, QStringLiteral("  ETUDE DURAND "));
    kvb::WritePref(Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN"));
    const std::vector<AuditRow> rows = AuditRows();
    ASSERT_EQ(rows.size(), 2u);
    // The audit names the parameter by its catalogue description without the leading stars.
    EXPECT_EQ(rows[0].var, "Intitulé ETUDE");
    EXPECT_EQ(rows[0].oldVal, "");
    EXPECT_EQ(rows[0].newVal, "ETUDE DURAND");
    EXPECT_EQ(rows[0].date, Variant(QDate(2024, 3, 15)));
    EXPECT_EQ(rows[0].userRef, "JD");
    EXPECT_EQ(rows[0].typeModif, 4);
    EXPECT_EQ(rows[1].oldVal, "  ETUDE DURAND ");
    EXPECT_EQ(rows[1].newVal, "ETUDE MARTIN");
}

// The first start, a new year and the repairs write parameters before the accounting date exists.
TEST_F(PrefsTest, AChangeBeforeTheAccountingDateIsSetIsDatedOfTheDay)
{
    // Emptying the accounting date leaves the audit no date to take, so the current day is used in
    // its place.
    kvb::WritePref(Pref::DateComptable, QString());
    kvb::WritePref(Pref::IntituleEtude, QStringLiteral("ETUDE DURAND"));
    const std::vector<AuditRow> rows = AuditRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].newVal, "ETUDE DURAND");
    EXPECT_EQ(platform::CDate(rows[0].date), platform::Date());
}

TEST_F(PrefsTest, AnOlderAuditTableIsNotWrittenButTheAccountantAlertAlwaysIs)
{
    // The program lets go of the database before it is closed, and the replacement is installed
    // once its accounting date is written.
    kvb::ForgetMainDb();
    db.Close();
    db = CreateAccountingDb(QStringLiteral("data/OLD/KVB.MDB"), 7);
    PutPref(db, Pref::DateComptable, QStringLiteral("15/03/2024"));
    kvb::InstallMainDb(db);

    kvb::WritePref(Pref::IntituleEtude, QStringLiteral("ETUDE DURAND"));
    kvb::WritePref(Pref::AlerteTdbPasDeComptable, QStringLiteral("1"));
    kvb::WritePref(Pref::AlerteTdbEmailComptable, QStringLiteral("compta@exemple.fr"));
    kvb::WritePref(Pref::AlerteTdbEmailComptable, QStringLiteral("compta@exemple.fr "));
    // Four writes leave two rows: the title is not audited in this table, and the second address
    // differs from the first by a trailing space alone.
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

// Another year's database keeps its own row and its own audit, dated with its own accounting date;
// the open database is written as WritePref writes it.
TEST_F(PrefsTest, AnotherDatabaseIsWrittenAndAuditedOnItsOwn)
{
    platform::db::Database year = CreateAccountingDb(QStringLiteral("data/ANT/2023/KVB.MDB"));
    PutPref(year, Pref::DateComptable, QStringLiteral("31/12/2023"));
    PutPref(year, Pref::IntituleEtude, QStringLiteral("ETUDE DURAND"));
    kvb::WritePrefIn(year, Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN"));
    // Notaire is not audited, so the year's audit ends up with the title's row alone.
    kvb::WritePrefIn(year, Pref::Notaire, QStringLiteral("Maître MARTIN"));
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude, year), "ETUDE MARTIN");
    EXPECT_EQ(kvb::ReadPref(Pref::Notaire, year), "Maître MARTIN");
    // The open database had neither row and must not gain one from a write meant for the other
    // year.
    EXPECT_EQ(Stored(Pref::IntituleEtude), "<no row>");
    EXPECT_EQ(Stored(Pref::Notaire), "<no row>");
    EXPECT_TRUE(AuditRows().empty());
    const std::vector<AuditRow> rows = AuditRows(year);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].var, "Intitulé ETUDE");
    EXPECT_EQ(rows[0].oldVal, "ETUDE DURAND");
    EXPECT_EQ(rows[0].newVal, "ETUDE MARTIN");
    // Dated from the year's own accounting date, not from 15/03/2024 in the open database.
    EXPECT_EQ(rows[0].date, Variant(QDate(2023, 12, 31)));
    EXPECT_EQ(rows[0].userRef, "JD");

    // An unopened Database and the main database itself both lead to the open one. The audit count
    // makes the value new in each round: with no rows "ETUDE 0" is written and the count becomes
    // 1, then "ETUDE 1" is written and it becomes 2. The check subtracts 1 because the write has
    // added its row by then.
    for (const platform::db::Database& open : {platform::db::Database(), kvb::MainDb()}) {
        kvb::WritePrefIn(open, Pref::IntituleEtude, QStringLiteral("ETUDE ") + QString::number(AuditRows().size()));
        EXPECT_EQ(Stored(Pref::IntituleEtude), QStringLiteral("ETUDE ") + QString::number(AuditRows().size() - 1));
    }
    EXPECT_EQ(AuditRows().size(), 2u);
    // The other year's audit did not grow from these writes.
    EXPECT_EQ(AuditRows(year).size(), 1u);
}

TEST_F(PrefsTest, FailuresGoToTheCaller)
{
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(Numbered(0), QStringLiteral("x")); }), 9);
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(Numbered(446), QStringLiteral("x")); }), 9);
    // The refused numbers left no row behind; the one counted is the accounting date.
    EXPECT_EQ(Count(db, "PREF"), 1);

    // An audit row needs the accounting date as a date.
    kvb::WritePref(Pref::DateComptable, QStringLiteral("pas de date"));
    // 13 is Visual Basic's type mismatch. Unlike an empty accounting date, a text that is no date
    // is not replaced by the current day.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(Pref::IntituleEtude, QStringLiteral("ETUDE")); }), 13);
    // Parameters without audit are written all the same.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WritePref(Pref::Notaire, QStringLiteral("Maître MARTIN")); }), 0);
}

TEST_F(PrefsTest, ProfilePasswordsAreStoredAsHashes)
{
    // Given in plain text, stored as a hash; CheckPassword compares the plain text with what is
    // stored.
    kvb::WritePref(Pref::MotDePasseAdministrateur, QStringLiteral("secret"));
    const QString stored = kvb::ReadPref(Pref::MotDePasseAdministrateur);
    EXPECT_TRUE(kvb::IsPasswordHash(stored));
    EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("secret")), kvb::PasswordCheck::Right);

    const QString hash = kvb::HashPassword(QStringLiteral("autre"));
    // A value that is already a hash is stored unchanged. Hashing it again would make the original
    // password fail.
    kvb::WritePref(Pref::MotDePasseConsultation, hash);
    EXPECT_EQ(kvb::ReadPref(Pref::MotDePasseConsultation), hash);
    // An empty password stays empty and is not turned into the hash of an empty text.
    kvb::WritePref(Pref::MotDePasseConsultation, QString());
    EXPECT_EQ(kvb::ReadPref(Pref::MotDePasseConsultation), "");
    // Other parameters are stored as given.
    kvb::WritePref(Pref::Notaire, QStringLiteral("secret"));
    EXPECT_EQ(kvb::ReadPref(Pref::Notaire), "secret");
}

} // namespace
