/*
 * Tests the activity journal, filled by events the program logs and by lines taken from the backup
 * history file. Each test works on the fixture's empty USERHISTO table, calls one of the two entry
 * points and reads the table back as plain rows to compare. The import is run twice, and also from
 * a post that is not the main one, to show when it adds rows and when it does not.
 */
#include "core/records/recordset/records.h"
#include "core/users/userhisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "tests/core/usersfixture.h"

namespace {

// One journal row held as text, so an expected row can be written as it reads, with an empty text
// for a value that is not there.
struct UserhistoRow {
    QString user;
    QString date;
    QString type;
    QString lib;
    QString indice;
    QString numqzt;
    // Compares the six fields in turn; EXPECT_EQ on whole vectors of rows depends on it.
    bool operator==(const UserhistoRow&) const = default;
};

// Googletest finds this by the namespace of its argument, so it must stay beside UserhistoRow for
// a failure to show readable rows.
void PrintTo(const UserhistoRow& row, std::ostream* out)
{
    *out << QStringList{row.user, row.date, row.type, row.lib, row.indice, row.numqzt}.join(QLatin1Char('|')).toStdString();
}

class UserHistoTest : public kvbtest::UsersTest {
protected:
    // Reads the journal in the order of its counter NUM, that is, the order of insertion. An empty
    // table gives an empty vector.
    std::vector<UserhistoRow> rows()
    {
        std::vector<UserhistoRow> read;
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM USERHISTO ORDER BY NUM"),
                                                      platform::db::dbOpenSnapshot);
        // Holds the recordset by reference, so each call reads the record that MoveNext has
        // reached.
        const auto text = [&rs](const char* field) { return platform::CStr(kvb::GetField(rs, QString::fromLatin1(field))); };
        for (; !rs.Eof(); rs.MoveNext())
            read.push_back({text("USER"), text("DATE"), text("TYPE"), text("LIB"), text("INDICE"), text("NUMQZT")});
        return read;
    }

    // Returns nothing because ASSERT_TRUE can be used only in a void function. The folder is
    // created through MapPath, which turns the Windows path into one on this machine.
    void writeHistory(const QStringList& lines)
    {
        ASSERT_TRUE(QDir().mkpath(platform::MapPath(QStringLiteral("C:\\VEVAZUZ\\QZT"))));
        platform::WriteTextLines(QStringLiteral("C:\\VEVAZUZ\\QZT\\HISTO.KVB"), lines);
    }
};

TEST_F(UserHistoTest, LogsAnEventOfTheProgram)
{
    kvb::LogUserHisto(QStringLiteral("15/03/2024 10:20:30"), 13, QStringLiteral("Activation interop"));
    const std::vector<UserhistoRow> expected{
        {QStringLiteral("*A*"), QStringLiteral("15/03/2024 10:20:30"), QStringLiteral("13"),
         QStringLiteral("Activation interop"), QStringLiteral("1"), QString()}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(UserHistoTest, AnEventWithoutAValidDateTakesTheTimeItIsLogged)
{
    const double before = platform::Now().dateSerial();
    kvb::LogUserHisto(QStringLiteral("pas une date"), 19, QStringLiteral("Correction"));
    kvb::LogUserHisto(QString(), 19, QStringLiteral("Correction"));
    const double after = platform::Now().dateSerial();
    const std::vector<UserhistoRow> logged = rows();
    ASSERT_EQ(logged.size(), 2u);
    for (const UserhistoRow& row : logged) {
        const double at = platform::CDate(row.date).dateSerial();
        // The logged time must fall between the two clock readings, with a second's margin on each
        // side.
        EXPECT_GE(at, before - 1.0 / 86400);
        EXPECT_LE(at, after + 1.0 / 86400);
    }
}

// There is nothing to compare: the test passes if neither call throws, first with the table gone,
// then with the main database forgotten.
TEST_F(UserHistoTest, AJournalThatCannotBeWrittenLosesOnlyTheEvent)
{
    db.Execute(QStringLiteral("DROP TABLE USERHISTO"));
    kvb::LogUserHisto(QStringLiteral("15/03/2024"), 13, QStringLiteral("Activation interop"));
    kvb::ForgetMainDb();
    kvb::LogUserHisto(QStringLiteral("15/03/2024"), 13, QStringLiteral("Activation interop"));
}

TEST_F(UserHistoTest, TakesMonthlyBackupsAndRestorationsFromTheBackupHistoryOnce)
{
    writeHistory({
        QStringLiteral("1\t01/03/2024\t18:00:00\tKVBQ\tE:\\SAUVE"),
        QStringLiteral("2\t02/03/2024\t18:05:00\tKVBM\tE:\\SAUVE MENSUELLE"),
        QStringLiteral("  3\t03/03/2024\t09:00:00\tKVBQ\tRestauration  "),
        QStringLiteral("4\t04/03/2024\t09:30:00\tKVBM\tRestauration"),
        QStringLiteral("0\t05/03/2024\t10:00:00\tKVBM\tE:\\"),
        QStringLiteral("x\t05/03/2024\t10:00:00\tKVBM\tE:\\"),
        QStringLiteral("-6\t05/03/2024\t10:00:00\tKVBM\tE:\\"),
        QStringLiteral("7\t32/13/2024\t10:00:00\tKVBM\tE:\\"),
        QStringLiteral("8"),
        QString(),
    });
    kvb::ImportBackupHisto();
    const std::vector<UserhistoRow> expected{
        {QString(), QStringLiteral("02/03/2024 18:05:00"), QStringLiteral("14"),
         QStringLiteral("Sauvegarde vers : E:\\SAUVE MENSUELLE"), QStringLiteral("1"), QStringLiteral("2")},
        {QString(), QStringLiteral("03/03/2024 09:00:00"), QStringLiteral("16"),
         QStringLiteral("Restauration de la sauvegarde journalière"), QStringLiteral("1"), QStringLiteral("3")},
        {QString(), QStringLiteral("04/03/2024 09:30:00"), QStringLiteral("16"),
         QStringLiteral("Restauration de la sauvegarde mensuelle"), QStringLiteral("1"), QStringLiteral("4")},
        {QString(), QString(), QStringLiteral("14"), QStringLiteral("Sauvegarde vers : E:\\"), QStringLiteral("1"),
         QStringLiteral("7")},
    };
    EXPECT_EQ(rows(), expected);
    kvb::ImportBackupHisto();
    EXPECT_EQ(rows(), expected);
}

TEST_F(UserHistoTest, OnlyTheMainPostTakesTheHistory)
{
    writeHistory({QStringLiteral("2\t02/03/2024\t18:05:00\tKVBM\tE:\\")});
    kvb::Workstation().MainPost = false;
    kvb::ImportBackupHisto();
    EXPECT_TRUE(rows().empty());
    // The refused import must leave the file still to be taken, so the same line gives its row
    // once the post is the main one.
    kvb::Workstation().MainPost = true;
    kvb::ImportBackupHisto();
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(UserHistoTest, NoHistoryNoRow)
{
    kvb::ImportBackupHisto();
    EXPECT_TRUE(rows().empty());
}

} // namespace
