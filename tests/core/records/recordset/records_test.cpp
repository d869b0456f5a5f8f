/*
 * Exercises the record helpers that the program uses on top of the database layer: GetField and
 * SetField for values, AddNewRec, EditRec and UpdateRec for saving, and small SQL and file name
 * helpers. Value conversions run against a scratch table, SAMPLE, with one column per field type.
 * Saves of entry lines go through AddEntry into ECR, and the tests then look at the side effects
 * of UpdateRec: the author, the sort key, the mark in DAPDATA and the copy in IFU_IMPOT. The
 * current user and the label prefix hook are shared state that a test sets before it saves. The
 * locking test uses a second process and really waits, so it takes many seconds.
 */
#include "core/users/currentuser.h"
#include "core/text/accounts/libautoprefixhook.h"
#include "core/records/declarations/dapdata.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/schemaversion.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/errornumber.h"

#include <QElapsedTimer>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using kvb::Pref;
using platform::Variant;
using platform::db::Database;
using platform::db::Recordset;

class RecordsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE SAMPLE (NUM COUNTER, T TEXT(4), M MEMO, L LONG, I SHORT, D DOUBLE, DT DATETIME, "
                   "B YESNO)");
        // A DAO text field can refuse zero-length strings; the empty text cases on T need them
        // stored as such and not rejected.
        db.TableDefs()[QStringLiteral("SAMPLE")].Fields()[u"T"].SetAllowZeroLength(true);
    }

    void TearDown() override
    {
        // The hook outlives the fixture object, so it is cleared here; otherwise a test that
        // installs one would change how later tests save their entries.
        kvb::InstallHasPrefixeLibAuto({});
        MainDbTest::TearDown();
    }

    // A dynaset on the one SAMPLE row whose fields hold the values given (Null where not given).
    Recordset Sample(const QString& field, const Variant& value)
    {
        db.Execute("DELETE FROM SAMPLE");
        db.Execute("INSERT INTO SAMPLE (" + field + ") VALUES (?)", {value});
        return db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE"), platform::db::dbOpenDynaset);
    }

    // Writes one value through SetField on a new SAMPLE row and reads back what was stored.
    Variant Stored(const QString& field, const Variant& value)
    {
        db.Execute("DELETE FROM SAMPLE");
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE"), platform::db::dbOpenDynaset);
        rs.AddNew();
        kvb::SetField(rs, field, value);
        rs.Update();
        // Reads through a second recordset, so the answer is what reached the table and not what
        // is left in the buffer of the one that wrote it.
        Recordset back = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE"), platform::db::dbOpenSnapshot);
        return back.Value(field);
    }

    Recordset Entries(const QString& sql = QStringLiteral("SELECT * FROM ECR ORDER BY NUM"))
    {
        return db.OpenRecordset(sql, platform::db::dbOpenDynaset);
    }

    // Adds an entry line through UpdateRec and answers its NUM.
    int AddEntry(Recordset rs, const Variant& centralise, const QString& refSaisie, bool withHooks = true,
                 const QString& piece = QStringLiteral("R"), const QString& label = QStringLiteral("LOYER"))
    {
        kvb::AddNewRec(rs);
        // The counter value is already there once the new record is begun, and it is read now
        // because after the save the recordset need not stand on the new line.
        const int num = platform::CLng(rs.Value(u"NUM"));
        kvb::SetField(rs, QStringLiteral("NOECR"), 7);
        kvb::SetField(rs, QStringLiteral("DATE"), QStringLiteral("15/03/2024"));
        kvb::SetField(rs, QStringLiteral("PIECE"), piece);
        kvb::SetField(rs, QStringLiteral("LIBELLE"), label);
        kvb::SetField(rs, QStringLiteral("MT"), QStringLiteral("1 250,50"));
        // A Null here means that CENTRALISE is not written at all, and an empty refSaisie likewise
        // leaves REFSAISIE for UpdateRec to fill.
        if (!centralise.isNull())
            kvb::SetField(rs, QStringLiteral("CENTRALISE"), centralise);
        if (!refSaisie.isEmpty())
            kvb::SetField(rs, QStringLiteral("REFSAISIE"), refSaisie);
        kvb::UpdateRec(rs, withHooks);
        return num;
    }

    // GetField turns Null into an empty value, so a line without an author compares equal to an
    // empty string.
    QString Author(int num)
    {
        Recordset rs = db.OpenRecordset("SELECT REFSAISIE FROM ECR WHERE NUM=?", platform::db::dbOpenSnapshot, {num});
        return platform::CStr(kvb::GetField(rs, QStringLiteral("REFSAISIE")));
    }
};

TEST_F(RecordsTest, GetFieldReadsValuesAsTheProgramShowsThem)
{
    // Short text is trimmed but a memo keeps its blanks, numbers come back as text with a decimal
    // comma (2.5 reads "2,5"), and booleans stay booleans. Date 0 reads as empty, and a time is
    // shown only when the value has one.
    const struct {
        const char* field;
        Variant stored;
        Variant expected;
    } cases[] = {
        {"T", QString(), Variant()},
        {"T", Variant::Null(), Variant()},
        {"T", QStringLiteral(" ab "), QStringLiteral("ab")},
        {"M", QStringLiteral(" texte libre "), QStringLiteral(" texte libre ")},
        {"L", 12, QStringLiteral("12")},
        {"I", Variant::Integer(-3), QStringLiteral("-3")},
        {"D", 2.5, QStringLiteral("2,5")},
        {"DT", Variant::Date(0), QString()},
        {"DT", QDate(2020, 12, 31), QStringLiteral("31/12/2020")},
        {"DT", QDateTime(QDate(2020, 12, 31), QTime(10, 5)), QStringLiteral("31/12/2020 10:05:00")},
        {"B", false, false},
        {"B", true, true},
    };
    for (const auto& c : cases) {
        const Variant read = kvb::GetField(Sample(QLatin1String(c.field), c.stored), QLatin1String(c.field));
        EXPECT_EQ(read, c.expected) << c.field << " " << platform::CStr(c.expected).toStdString();
    }
}

TEST_F(RecordsTest, GetFieldNeverRaises)
{
    // Three ways a read can fail, namely an unknown field, no current record and a recordset that
    // was never opened, all give an empty text.
    EXPECT_EQ(kvb::GetField(Sample("L", 1), QStringLiteral("NOSUCHFIELD")), Variant(QString()));
    Recordset empty = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE WHERE NUM=0"), platform::db::dbOpenDynaset);
    EXPECT_EQ(kvb::GetField(empty, QStringLiteral("L")), Variant(QString()));
    EXPECT_EQ(kvb::GetField(Recordset(), QStringLiteral("L")), Variant(QString()));
}

TEST_F(RecordsTest, SetFieldCoercesToTheFieldType)
{
    // T holds four characters, so 12345 is stored as "1234". A trailing D makes an amount negative
    // ("125,00 D" gives -125), spaces between thousands are skipped, text that is no number
    // becomes 0, and text that is no date becomes Null.
    const struct {
        const char* field;
        Variant given;
        Variant expected;
    } cases[] = {
        {"T", QStringLiteral("ABCDEFGHIJ"), QStringLiteral("ABCD")},
        {"T", 12345, QStringLiteral("1234")},
        {"T", Variant::Null(), QString()},
        {"D", QStringLiteral("1 234,56"), 1234.56},
        {"D", QStringLiteral("125,00 D"), -125.0},
        {"D", QStringLiteral("n'importe quoi"), 0.0},
        {"L", QStringLiteral("12"), Variant::Long(12)},
        {"I", QStringLiteral("1 200"), Variant::Integer(1200)},
        {"DT", QString(), Variant::Null()},
        {"DT", QStringLiteral("pas une date"), Variant::Null()},
        {"DT", Variant::Null(), Variant::Null()},
        {"DT", QStringLiteral("31/12/2020"), Variant(QDate(2020, 12, 31))},
        {"B", true, true},
    };
    for (const auto& c : cases) {
        const Variant stored = Stored(QLatin1String(c.field), c.given);
        // CStr raises an error on Null in VB, so the failure message puts the word in its place
        // first.
        EXPECT_EQ(stored, c.expected) << c.field << " <- " << platform::CStr(c.given.isNull() ? Variant("Null") : c.given).toStdString();
    }
}

TEST_F(RecordsTest, SetFieldRaisesTheErrorOfTheWrite)
{
    Recordset rs = Sample("L", 1);
    // Sample leaves the recordset on its row without calling Edit, and DAO then refuses the
    // assignment. Unlike GetField, SetField lets such errors through.
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::SetField(rs, QStringLiteral("L"), 2); }), 3020); // no Edit
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::SetField(rs, QStringLiteral("NOSUCHFIELD"), 2); }), 3265);
}

TEST_F(RecordsTest, TariffVariableNamesGetASortKeyInNumericOrder)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VARTAXE ORDER BY NOMVAR,VALDATE DESC"),
                                    platform::db::dbOpenDynaset);
    for (const char* name : {"T10", "T2", "EMOL", "AB12C"}) {
        kvb::AddNewRec(rs);
        kvb::SetField(rs, QStringLiteral("NOMVAR"), QString::fromLatin1(name));
        kvb::UpdateRec(rs, true);
    }
    Recordset sorted = db.OpenRecordset(QStringLiteral("SELECT NOMVAR, TRI FROM VARTAXE ORDER BY TRI"),
                                        platform::db::dbOpenSnapshot);
    QStringList keys;
    for (; !sorted.Eof(); sorted.MoveNext())
        keys << platform::CStr(sorted.Value(u"TRI"));
    // The key is the leading letters, the number padded to five digits, then the whole name: T2
    // gives T, 00002, T2. Sorted as text, T00002T2 comes before T00010T10, whereas the bare names
    // would put T10 before T2. A name without digits is simply doubled, as in EMOLEMOL.
    EXPECT_EQ(keys, QStringList({"AB00012AB12C", "EMOLEMOL", "T00002T2", "T00010T10"}));
}

TEST_F(RecordsTest, TheSortKeyIsOnlyWrittenThroughAQueryOnTariffVariables)
{
    // Opened on the table itself and not through a SELECT, the same save leaves TRI Null.
    Recordset table = db.OpenRecordset(QStringLiteral("VARTAXE"), platform::db::dbOpenTable);
    kvb::AddNewRec(table);
    kvb::SetField(table, QStringLiteral("NOMVAR"), QStringLiteral("T2"));
    kvb::UpdateRec(table, true);
    EXPECT_EQ(Count(db, "VARTAXE", "TRI=NULL"), 1);
}

TEST_F(RecordsTest, SavingAnEntryLineGivesItTheCurrentUserAsAuthor)
{
    kvb::SetCurrentUserRef(QStringLiteral("JD"));
    // The current user is filled in only when the line has no author yet and CENTRALISE is not
    // true; unset counts as not true. Both ways of opening ECR, through EcrRs and through a
    // SELECT, must behave alike.
    const struct {
        QString source;
        Variant centralise;
        QString refSaisie;
        QString expected;
    } cases[] = {
        {"ECR", false, QString(), "JD"},
        {"ECR", Variant::Null(), QString(), "JD"},
        {"ECR", true, QString(), QString()},
        {"ECR", false, "AB", "AB"},
        {"SELECT * FROM ECR WHERE NOECR=7", false, QString(), "JD"},
        {"SELECT * FROM ECR WHERE NOECR=7", true, QString(), QString()},
    };
    for (const auto& c : cases) {
        Recordset rs = c.source == QLatin1String("ECR") ? kvb::EcrRs() : Entries(c.source);
        const int num = AddEntry(rs, c.centralise, c.refSaisie);
        EXPECT_EQ(Author(num), c.expected) << c.source.toStdString();
    }
}

TEST_F(RecordsTest, AnEditedEntryKeepsItsAuthor)
{
    kvb::SetCurrentUserRef(QStringLiteral("JD"));
    const int num = AddEntry(Entries(), false, QString());
    // A different user edits the line, so a save that stamped the author again would show *A*
    // instead of JD.
    kvb::SetCurrentUserRef(QStringLiteral("*A*"));
    Recordset rs = Entries();
    rs.FindFirst("NUM=" + QString::number(num));
    ASSERT_TRUE(kvb::EditRec(rs));
    kvb::SetField(rs, QStringLiteral("LIBELLE"), QStringLiteral("AUTRE"));
    EXPECT_EQ(kvb::UpdateRec(rs, true), Variant());
    EXPECT_EQ(Author(num), "JD");
}

TEST_F(RecordsTest, OtherTablesAreSavedWithoutTheEntryHooks)
{
    kvb::SetCurrentUserRef(QStringLiteral("JD"));
    // The name starts with ECR and the columns are those the author hook uses, so a test on the
    // table name that only compared its beginning would wrongly fill in JD.
    db.Execute("CREATE TABLE ECRTMP (NUM COUNTER, REFSAISIE TEXT(3), CENTRALISE YESNO)");
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ECRTMP"), platform::db::dbOpenDynaset);
    kvb::AddNewRec(rs);
    kvb::UpdateRec(rs, true);
    EXPECT_EQ(Count(db, "ECRTMP", "REFSAISIE=NULL"), 1);
}

TEST_F(RecordsTest, AutomaticLabelsAndTransferPiecesMarkTheAnalyticExtractionOutOfDate)
{
    kvb::InstallHasPrefixeLibAuto([](QString& label) { return label.startsWith(QLatin1String("HY/")); });
    // The mark drops from 1 to 0 when the piece is E or begins with it, as E12 does, or when the
    // hook accepts the label. The last case meets both conditions but saves without hooks, so the
    // mark stays.
    const struct {
        QString piece;
        QString label;
        bool withHooks;
        QString expected;
    } cases[] = {
        {"R", "LOYER", true, "1"},
        {"E", "LOYER", true, "0"},
        {"E12", "LOYER", true, "0"},
        {"R", "HY/FRAIS", true, "0"},
        {"E", "HY/FRAIS", false, "1"},
    };
    for (const auto& c : cases) {
        // The mark is put back to 1 for each case, as a 0 left by the one before would hide a save
        // that failed to reset it.
        db.Execute("DELETE FROM DAPDATA");
        db.Execute("INSERT INTO DAPDATA (LCODE, TEXTE) VALUES ('EXTRAIT_ANA', '1')");
        AddEntry(Entries(), false, "JD", c.withHooks, c.piece, c.label);
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TEXTE FROM DAPDATA"), platform::db::dbOpenSnapshot);
        EXPECT_EQ(platform::CStr(rs.Value(u"TEXTE")), c.expected) << c.piece.toStdString() << " " << c.label.toStdString();
    }
}

TEST_F(RecordsTest, WithoutTheMarkNoDeclarationDataIsWritten)
{
    AddEntry(Entries(), false, "JD", true, "E");
    // The save updates an existing mark but never inserts one, and it must also succeed when the
    // table is gone.
    EXPECT_EQ(Count(db, "DAPDATA"), 0);
    db.Execute("DROP TABLE DAPDATA");
    EXPECT_NO_THROW(AddEntry(Entries(), false, "JD", true, "E"));
}

TEST_F(RecordsTest, SavingAnEntryLineKeepsItsInterestLevyInStep)
{
    // The levy copy is kept only on a database at the program's own schema version, so the version
    // has to be stored before the entry is saved.
    PutPref(db, Pref::NumeroVersionDb, QString::number(kvb::ProgramSchemaVersion));
    const int first = AddEntry(Entries(), false, "JD");
    // The levy row points to its entry through NUMECR_INTERET; its copied columns are still unset,
    // so the values checked below can only come from the save.
    db.Execute("INSERT INTO IFU_IMPOT (NUMECR_INTERET) VALUES (?)", {first});

    Recordset rs = Entries();
    rs.FindFirst("NUM=" + QString::number(first));
    ASSERT_TRUE(kvb::EditRec(rs));
    kvb::SetField(rs, QStringLiteral("LIBELLE"), QStringLiteral("INTERETS DU COMPTE SEQUESTRE 2024"));
    kvb::SetField(rs, QStringLiteral("MT"), QStringLiteral("99,90"));
    kvb::UpdateRec(rs, true);

    Recordset levy = db.OpenRecordset(QStringLiteral("SELECT * FROM IFU_IMPOT"), platform::db::dbOpenSnapshot);
    // Date, number and piece were not touched by the edit, so the save copies the whole line and
    // not just the changed fields.
    EXPECT_EQ(levy.Value(u"ECR_DATE"), Variant(QDate(2024, 3, 15)));
    EXPECT_EQ(levy.Value(u"ECR_NOECR"), Variant::Long(7));
    EXPECT_EQ(levy.Value(u"ECR_PIECE"), Variant("R"));
    EXPECT_EQ(levy.Value(u"ECR_MT"), Variant(99.9));
    // Cut to the size of the copy.
    EXPECT_EQ(levy.Value(u"ECR_LIBELLE"), Variant("INTERETS DU COMPTE S"));
}

TEST_F(RecordsTest, TheLevyOfANewLineIsTheNewLines)
{
    PutPref(db, Pref::NumeroVersionDb, QString::number(kvb::ProgramSchemaVersion));
    const int first = AddEntry(Entries(), false, "JD");
    // The levy row of the line about to be added already exists (posting writes both).
    db.Execute("INSERT INTO IFU_IMPOT (NUMECR_INTERET) VALUES (?)", {first + 1});
    Recordset rs = Entries();
    // In DAO the record that was current before AddNew is current again after Update. Reading the
    // line's number at that point would give the first line's and send the copy to the wrong levy
    // row.
    ASSERT_FALSE(rs.Eof()); // on the first line while the second is added
    const int second = AddEntry(rs, false, "JD", true, "V");
    ASSERT_EQ(second, first + 1);
    EXPECT_EQ(Count(db, "IFU_IMPOT", "ECR_PIECE='V'"), 1);
}

TEST_F(RecordsTest, LevyRowsAreLeftAloneOnADatabaseNotYetUpgraded)
{
    PutPref(db, Pref::NumeroVersionDb, QString::number(kvb::ProgramSchemaVersion - 1));
    db.Execute("INSERT INTO IFU_IMPOT (NUMECR_INTERET) VALUES (1)");
    // The levy row above was linked to entry 1 in advance, so the new line must really get that
    // number; otherwise an untouched levy row would prove nothing.
    ASSERT_EQ(AddEntry(Entries(), false, "JD"), 1);
    EXPECT_EQ(Count(db, "IFU_IMPOT", "ECR_PIECE=NULL"), 1);
}

TEST_F(RecordsTest, FindDeleteRequeryAndExecutePassThrough)
{
    db.Execute("INSERT INTO SAMPLE (L) VALUES (1)");
    db.Execute("INSERT INTO SAMPLE (L) VALUES (2)");
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE ORDER BY L"), platform::db::dbOpenDynaset);
    rs.FindFirst(QStringLiteral("L=2"));
    ASSERT_FALSE(rs.NoMatch());
    kvb::DeleteRec(rs);
    kvb::ExecSql(db, QStringLiteral("INSERT INTO SAMPLE (L) VALUES (3)"));
    // The row inserted through SQL has to be fetched again, and the requery also puts the
    // recordset back on its first row, so the loop sees 1 and 3 without the deleted 2.
    kvb::RequeryRs(rs);
    QList<int> values;
    for (; !rs.Eof(); rs.MoveNext())
        values << platform::CLng(rs.Value(u"L"));
    EXPECT_EQ(values, QList<int>({1, 3}));
    EXPECT_NE(kvbtest::ErrorOf([&] { kvb::ExecSql(db, QStringLiteral("UPDATE NOSUCHTABLE SET X=1")); }), 0);
    EXPECT_NE(kvbtest::ErrorOf([&] { rs.FindFirst(QStringLiteral("NOSUCHFIELD=1")); }), 0);
}

TEST_F(RecordsTest, TableExistsIgnoresCase)
{
    EXPECT_TRUE(kvb::TableExists(QStringLiteral("ecr")));
    EXPECT_TRUE(kvb::TableExists(QStringLiteral("ModifParam")));
    EXPECT_FALSE(kvb::TableExists(QStringLiteral("ECR2")));
    // With no main database the answer is false, not an error.
    kvb::ForgetMainDb();
    EXPECT_FALSE(kvb::TableExists(QStringLiteral("ECR")));
}

TEST(QuoteSql, DoublesQuotesAndBrackets)
{
    // Quotes and both brackets are doubled one by one, whatever their order, so "]][[" becomes
    // four of each. The helper adds no quotes around the text.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {"DUPONT", "DUPONT"},
        {"L'ETUDE D'ANGERS", "L''ETUDE D''ANGERS"},
        {"[A]'B'", "[[A]]''B''"},
        {"]][[", "]]]][[[["},
        {"A[B", "A[[B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::QuoteSql(c.text), c.expected) << c.text.toStdString();
}

// Another workstation holds the table in a write for holdSeconds; answers how EditRec fares here
// and how long it took. The other workstation is a forked copy with its own SQLite connection.
std::pair<bool, qint64> recordsTestEditWhileHeld(Database& db, const QString& file, int holdSeconds)
{
    // The child opens its own connection after the fork, because a SQLite connection must not be
    // carried across one. BEGIN IMMEDIATE takes the write lock at once, without any write having
    // to follow.
    kvbtest::ChildProcess other([&](const kvbtest::ChildChannel& channel) {
        sqlite3* mine = nullptr;
        if (sqlite3_open(file.toUtf8().constData(), &mine) != SQLITE_OK
            || sqlite3_exec(mine, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        // Sent only once the lock is held, so the parent cannot try its edit too early and find
        // the record free.
        channel.send('h');
        ::sleep(unsigned(holdSeconds));
        sqlite3_exec(mine, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(mine);
        return 0;
    });
    // A wait of -1 fails the lower bounds in the caller, so a child that never got its lock is not
    // mistaken for a refused edit.
    if (other.channel().receive() != 'h')
        return {false, -1};
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE"), platform::db::dbOpenDynaset);
    // Started after the recordset is open, and read before waiting for the child, so that only
    // EditRec is timed.
    QElapsedTimer clock;
    clock.start();
    const bool edited = kvb::EditRec(rs);
    const qint64 elapsed = clock.elapsed();
    // A successful edit is still pending here and is dropped, since only getting hold of the
    // record matters.
    if (edited)
        rs.CancelUpdate();
    other.wait();
    return {edited, elapsed};
}

TEST_F(RecordsTest, EditRecWaitsUpToTenSecondsForARecordHeldElsewhere)
{
    db.Execute("INSERT INTO SAMPLE (L) VALUES (1)");
    // The hold of 3 seconds has already begun when the clock starts, so the measured wait may be a
    // little shorter, hence the bound of 2000 ms.
    const auto [shortHold, shortWait] = recordsTestEditWhileHeld(db, path("data/KVB.MDB"), 3);
    EXPECT_TRUE(shortHold);
    EXPECT_GE(shortWait, 2000);
    EXPECT_LT(shortWait, 6000);

    // The other side holds for 12 seconds and EditRec must return before 11.5, so the refusal
    // comes from its own time limit of about ten seconds and not from the release of the lock.
    const auto [longHold, longWait] = recordsTestEditWhileHeld(db, path("data/KVB.MDB"), 12);
    EXPECT_FALSE(longHold);
    EXPECT_GE(longWait, 9500);
    EXPECT_LT(longWait, 11500);
}

TEST_F(RecordsTest, AddNewRecGivesUpOnARecordsetThatCanNeverAdd)
{
    Recordset snapshot = db.OpenRecordset(QStringLiteral("SELECT * FROM SAMPLE"), platform::db::dbOpenSnapshot);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(kvbtest::ErrorOf([&] { kvb::AddNewRec(snapshot); }), 3027);
    // Leaves room for some ten seconds of waiting, but not for retrying without end on a recordset
    // that is read-only by nature.
    EXPECT_LT(clock.elapsed(), 12000);
    Recordset rs = db.OpenRecordset(QStringLiteral("SAMPLE"), platform::db::dbOpenTable);
    EXPECT_TRUE(kvb::AddNewRec(rs));
}

// Dates in day/month/year order are turned round to year, month, day: 01/10/2024 gives 20241001.
// If either bound is missing or is no date, the whole name falls back, so a half-filled period
// never appears in it.
TEST(DapFormFileName, NamesTheDeclarationOfAPeriodOrFallsBackToTheFixedName)
{
    EXPECT_EQ(kvb::GetDapFormFileName("01/01/2025", "31/12/2025"), "DAP-FORM-20250101-20251231.XML");
    EXPECT_EQ(kvb::GetDapFormFileName("01/10/2024", "30/09/2025"), "DAP-FORM-20241001-20250930.XML");
    EXPECT_EQ(kvb::GetDapFormFileName("", "31/12/2025"), "DAP-FORM-xxxxxxxxx-yyyyyyyy.XML");
    EXPECT_EQ(kvb::GetDapFormFileName("01/01/2025", "fin"), "DAP-FORM-xxxxxxxxx-yyyyyyyy.XML");
}

} // namespace
