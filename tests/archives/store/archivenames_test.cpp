/*
 * Checks how a year copy is recognised by its file name, its label and the closing date kept in
 * the preferences. GetArchBaseName reduces a path to the name shared by the copies of one set of
 * accounts, and GetArchPath picks the copy that covers a date among the entries it is given.
 * ListArchivesExercice is run on real files made by the fixture.
 */
#include "core/records/year/archivenames.h"

#include "archives/store/yearcopies.h"
#include "tests/archives/archivefixture.h"

namespace {

TEST(ArchBaseName, DropsTheExtensionAndTheClosingDate)
{
    // Both kinds of slash are accepted and the result is in capitals. Only a full closing date is
    // dropped, so the 2019 of KVB2019 stays, and so does the dash before a removed date.
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"ANT\\KVB31-12-2009.mdb", "KVB"},
        {"X:\\Compta\\kvb.MDB", "KVB"},
        {"/data/ANT/Kvb00012-31-12-2019.Mdb", "KVB00012-"},
        {"KVB2019.mdb", "KVB2019"},
        {"31-12-2009.mdb", "31-12-2009"}, // nothing left before the date: the date stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetArchBaseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.base)) << c.path;
}

class ArchPathTest : public kvbtest::ArchiveTest {
protected:
    // The label gives the period covered, which need not agree with the file name: the copy named
    // 31-12-2020 ends on 20/12/2020.
    QList<kvb::ArchYearEntry> Years()
    {
        return {{"ANT", path("data/ANT/KVB31-12-2019.mdb"), "Comptabilité du 01/01/2019 au 31/12/2019"},
                {"ANT", path("data/ANT/KVB31-12-2020.mdb"), "Comptabilité du 01/01/2020 au 20/12/2020"},
                {"", path("data/KVB.MDB"), "Comptabilité du 01/01/2021 au 31/12/2021"},
                {"ANT", path("data/ANT/AUTRE31-12-2018.mdb"), "Comptabilité du 01/01/2018 au 31/12/2018"}};
    }
};

TEST_F(ArchPathTest, FindsTheYearCopyCoveringTheMonth)
{
    SetPref(db, 311, "31/12/2020");
    // When no copy answers, the path is built from the closing date set above.
    const QString fallback = path("data/ANT/KVB31-12-2020.mdb");
    // With previous set, the search is for the year before: 15/06/2020 gives the 2019 copy.
    const struct {
        const char* date;
        bool previous;
        QString answer;
    } cases[] = {
        {"15/06/2019", false, path("data/ANT/KVB31-12-2019.mdb")},
        {"15/06/2020", true, path("data/ANT/KVB31-12-2019.mdb")},
        // The 2020 copy ends on 20/12: December (31/12) is 11 days after, beyond the tolerance.
        {"10/12/2020", false, fallback},
        {"10/11/2020", false, path("data/ANT/KVB31-12-2020.mdb")},
        {"15/03/2018", false, fallback}, // another base name never answers
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetArchPath(c.date, c.previous, Years()), c.answer) << c.date;
}

TEST_F(ArchPathTest, ToleratesTenDaysAfterTheEndOfACopy)
{
    SetPref(db, 311, "31/12/2020");
    // The file name differs from the fallback KVB31-12-2020.mdb, so the answer shows whether the
    // copy was really chosen. December ends 10 days after 21/12, which is allowed; with 20/12 in
    // the label it is 11 days and the copy is refused.
    QList<kvb::ArchYearEntry> years = {{"ANT", path("data/ANT/KVB21-12-2020.mdb"), "du 01/01/2020 au 21/12/2020"}};
    EXPECT_EQ(kvb::GetArchPath("05/12/2020", false, years), path("data/ANT/KVB21-12-2020.mdb"));
    years[0].label = "du 01/01/2020 au 20/12/2020";
    EXPECT_NE(kvb::GetArchPath("05/12/2020", false, years), path("data/ANT/KVB21-12-2020.mdb"));
}

TEST_F(ArchPathTest, AnswersXxxForTheOpenDatabaseAndNothingWithoutAClosingDate)
{
    SetPref(db, 311, "31/12/2020");
    const QList<kvb::ArchYearEntry> years = {{"ANT", db.Name(), "du 01/01/2021 au 31/12/2021"}};
    // XXX is a marker and not a path: a caller must test for it before opening the answer as a
    // file.
    EXPECT_EQ(kvb::GetArchPath("15/06/2021", false, years), "XXX");
    SetPref(db, 311, "");
    EXPECT_EQ(kvb::GetArchPath("15/06/2021", false, years), "");
}

TEST_F(ArchPathTest, ListsTheYearsWithLateDecemberReadAsTheThirtyFirst)
{
    platform::db::Database late = AddYear(2019);
    // Dated 26/12, this year is listed as ending on 31/12, while 24/12 below is kept as it is.
    SetPref(late, 2, "26/12/2019");
    platform::db::Database early = AddYear(2018);
    SetPref(early, 2, "24/12/2018");
    CloseYears();

    const QList<kvb::ArchExercice> list = kvb::ListArchivesExercice();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].path, db.Name());
    EXPECT_EQ(list[0].accountingDate, "31/12/2021");
    QStringList dates;
    // The open year comes first; the closed ones are sorted here so that the test does not depend
    // on their order.
    for (qsizetype i = 1; i < list.size(); ++i)
        dates << list[i].accountingDate;
    dates.sort();
    EXPECT_EQ(dates, QStringList({"24/12/2018", "31/12/2019"}));
}

} // namespace
