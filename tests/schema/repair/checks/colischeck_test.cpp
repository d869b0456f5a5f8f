/*
 * Checks the headers of the monthly XML parcels and the marks their COLISREAL rows receive.
 * ColisHeaderFault reduces a header to one code, 0 when it is sound. VerifColisXml goes through
 * the months, writes code and text to BAD and BAD_TXT, copies a faulty file under a _KO name and
 * puts the number of faulty months in preference 438. The helpers share one key per month: its
 * last day in the table, its year and month in the file path.
 */
#include "schema/repair/checks/colischeck.h"

#include "core/files/operations/filetext.h"
#include "core/settings/officefolders.h"
#include "tests/schema/ledgerfixture.h"

namespace {

class ColisCheckTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::InitOfficeFolders();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2020"));
        kvb::WritePref(kvb::Pref(438), QStringLiteral("0"));
    }

    // The parcel of the month ("2019-03"): its row, and its file when header is given.
    void Parcel(const char* month, bool row, const char* header)
    {
        // With no day in the format the date falls on the first: "2019-02" gives 01/02/2019, and a
        // month more less one day gives 28/02/2019, the row's date.
        const QDate first = QDate::fromString(QString::fromLatin1(month), QStringLiteral("yyyy-MM"));
        if (row)
            db.Execute("INSERT INTO COLISREAL (DATECOLIS, BAD) VALUES (?, 0)", {first.addMonths(1).addDays(-1)});
        // A null header means no file at all, which is the case behind code 99.
        if (header)
            kvb::WriteFileText(QStringLiteral("<?xml version=\"1.0\"?>\r\n<tableau-de-bord>") + QString::fromLatin1(header) +
                                   QStringLiteral("<lignes/></tableau-de-bord>"),
                               FileOf(month, ""));
    }

    QString FileOf(const char* month, const char* suffix)
    {
        const QString stamp = QString::fromLatin1(month).remove(u'-');
        // The folder is made even when only the path is wanted, since a file cannot be written
        // into a missing folder.
        QDir().mkpath(path(u"data/FICEN/"_qs + stamp));
        return path(u"data/FICEN/"_qs + stamp + u"/TDB_"_qs + stamp + QString::fromLatin1(suffix) + u".xml"_qs);
    }

    QString Mark(const char* month)
    {
        const QDate first = QDate::fromString(QString::fromLatin1(month), QStringLiteral("yyyy-MM"));
        const QList<platform::Variant> day{first.addMonths(1).addDays(-1)};
        // Nulls read as empty text, so a month with code 0 and no text gives "0 ", blank included.
        const auto text = [](const platform::Variant& value) { return value.isNull() ? QString() : platform::CStr(value); };
        return text(Read("SELECT BAD FROM COLISREAL WHERE DATECOLIS=?", "BAD", day)) + u' ' +
               text(Read("SELECT BAD_TXT FROM COLISREAL WHERE DATECOLIS=?", "BAD_TXT", day));
    }
};

TEST_F(ColisCheckTest, HeaderFaultsComeInTheirOrder)
{
    // The first fault found wins. A date placed before the code gives 96, as if it were absent: it
    // has to come after. Another attribute between the two gives 1 although the code has its six
    // digits, while extra blanks there do no harm.
    const struct {
        const char* header;
        int code;
    } cases[] = {
        {"", 98},
        {"<entete date-comptable=\"x\"></entete>", 97},
        {"<entete code-csn=\"123456\"></entete>", 96},
        {"<entete date-comptable=\"x\" code-csn=\"123456\"></entete>", 96},
        {"<entete code-csn=123456\" date-comptable=\"x\"></entete>", 95},
        {"<entete code-csn=\"123456 date-comptable=\"x\"></entete>", 94},
        {"<entete code-csn=\"12345A\" date-comptable=\"x\"></entete>", 3},
        {"<entete code-csn=\"1234\" date-comptable=\"x\"></entete>", 1},
        {"<entete code-csn=\"123456\" autre=\"1\" date-comptable=\"x\"></entete>", 1},
        {"<entete code-csn=\"123456\"   date-comptable=\"x\"></entete>", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ColisHeaderFault(QString::fromLatin1(c.header)), c.code) << c.header;
}

TEST_F(ColisCheckTest, SentMonthsUpToTheLastOneAreMarked)
{
    Parcel("2019-01", true, "<entete code-csn=\"123456\" date-comptable=\"31/01/2019\"></entete>");
    Parcel("2019-02", true, nullptr);
    Parcel("2019-03", true, "<entete code-csn=\"12345A\" date-comptable=\"31/03/2019\"></entete>");
    // A file without a row: the check starts from the rows, so this short code is not counted.
    Parcel("2019-06", false, "<entete code-csn=\"1\" date-comptable=\"30/06/2019\"></entete>");
    Parcel("2020-02", true, "<entete code-csn=\"1234\" date-comptable=\"29/02/2020\"></entete>");
    // March 2020 is the month of the accounting date and lies past the last month checked, so its
    // missing file brings no 99.
    Parcel("2020-03", true, nullptr);
    kvb::VerifColisXml();
    EXPECT_EQ(Mark("2019-01"), u"0 "_qs);
    EXPECT_EQ(Mark("2019-02"), u"99 fichier XML manquant"_qs);
    EXPECT_EQ(Mark("2019-03"), u"3 champ code-csn non-numérique"_qs);
    EXPECT_EQ(Mark("2020-02"), u"1 champ code-csn pas sur 6 positions"_qs);
    EXPECT_EQ(Mark("2020-03"), u"0 "_qs);
    // The three are 2019-02 without a file, 2019-03 with a letter in its code and 2020-02 with
    // four digits.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(438)), u"3"_qs);
    EXPECT_EQ(kvb::ReadFileText(FileOf("2019-03", "_KO")), kvb::ReadFileText(FileOf("2019-03", "")));
    EXPECT_FALSE(QFile::exists(FileOf("2019-02", "_KO")));
    EXPECT_FALSE(QFile::exists(FileOf("2019-01", "_KO")));
}

TEST_F(ColisCheckTest, OnlyTheBooksOf2020AreChecked)
{
    Parcel("2019-02", true, nullptr);
    // The same missing file would give 99 with the books in 2020; a year later the mark and the
    // count stay at 0.
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2021"));
    kvb::VerifColisXml();
    EXPECT_EQ(Mark("2019-02"), u"0 "_qs);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(438)), u"0"_qs);
}

} // namespace
