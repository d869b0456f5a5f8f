#include "declarations/real/colisstore.h"

#include "declarations/real/colisrealpurge.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "tests/schema/schemadbfixture.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ColisStore : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        // The parcels' folders are this tree's.
        kvb::InitOfficeFolders();
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2013"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("03/01/2013"));
    }

    static void closing(platform::db::Database on, const QDate& day)
    {
        on.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {day});
    }

    // "DD/MM/YYYY:items" of each parcel in date order.
    QStringList parcels()
    {
        QStringList list;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT C.DATECOLIS, COUNT(I.NUM) AS N FROM COLISREAL C LEFT JOIN COLISREAL_ITEM I ON I.NUMCOLIS=C.NUM "
            "GROUP BY C.NUM, C.DATECOLIS ORDER BY C.DATECOLIS",
            4);
        for (; !rs.Eof(); rs.MoveNext())
            list.append(platform::DateOfSerial(platform::CDate(rs.Value("DATECOLIS")).dateSerial()).toString("dd/MM/yyyy") + ":"
                        + QString::number(platform::CLng(rs.Value("N"))));
        rs.Close();
        return list;
    }

    qint32 parcelOf(const QDate& day)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM COLISREAL WHERE DATECOLIS=?", 4, {day});
        const qint32 num = rs.Eof() ? -1 : platform::CLng(rs.Value("NUM"));
        rs.Close();
        return num;
    }

    platform::Variant parcelValue(qint32 num, const char* field)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM COLISREAL WHERE NUM=?", 4, {num});
        const platform::Variant value = rs.Value(field);
        rs.Close();
        return value;
    }
};

TEST_F(ColisStore, FirstRunWithoutClosingStartsIn2009UpToTheMonthBeforeTheDate)
{
    EXPECT_EQ(kvb::InitColisCalendar(), "A partir de 01/2009");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(370)), "01/01/2009");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(371)), "03/01/2013");
    const QStringList made = parcels();
    ASSERT_EQ(made.size(), 48);
    EXPECT_EQ(made.first(), "31/01/2009:1");
    EXPECT_EQ(made.at(44), "30/09/2012:1") << "no quarterly report in 2012's third quarter";
    EXPECT_EQ(made.last(), "31/12/2012:2") << "the last quarter of 2012 is reported in 2013";
    EXPECT_FALSE(kvb::HasUnsentClosedMonth()) << "no daily closing: no month is closed";
    EXPECT_TRUE(kvb::ExistsNotSent());
}

TEST_F(ColisStore, TheFirstClosingSetsTheStartAndLaterRunsAddOnlyWhatIsMissing)
{
    closing(db, QDate(2012, 10, 15));
    closing(db, QDate(2012, 11, 20));
    EXPECT_EQ(kvb::InitColisCalendar(), "A partir de 10/2012");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(370)), "15/10/2012");
    EXPECT_EQ(parcels(), (QStringList{"31/10/2012:1", "30/11/2012:1", "31/12/2012:2"}));

    // A duplicate date, a forgotten item, an unsent parcel before the start and a sent one.
    db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 0, 0)", {QDate(2012, 11, 30)});
    db.Execute("DELETE FROM COLISREAL_ITEM WHERE TYPEITEM=2");
    db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 0, 0)", {QDate(2012, 8, 31)});
    db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 100, 0)", {QDate(2012, 7, 31)});
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("10/02/2013"));
    EXPECT_EQ(kvb::InitColisCalendar(), "A partir de 10/2012");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(371)), "03/01/2013") << "kept from the first run";
    EXPECT_EQ(parcels(), (QStringList{"31/07/2012:0", "31/10/2012:1", "30/11/2012:1", "31/12/2012:2", "31/01/2013:1"}));
}

TEST_F(ColisStore, ANewParcelClearsTheFilesLeftInItsMonthFolder)
{
    kvb::WritePref(kvb::Pref(370), QStringLiteral("01/12/2012"));
    makeFile(QStringLiteral("data/FICEN/201212/TDB_201212.xml"), "<old/>");
    kvb::InitColisCalendar();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/FICEN/201212/TDB_201212.xml"))));
    makeFile(QStringLiteral("data/FICEN/201212/TDB_201212.xml"), "<new/>");
    kvb::InitColisCalendar();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/FICEN/201212/TDB_201212.xml")))) << "the parcel exists: its files stay";
}

TEST_F(ColisStore, ThePurgeDropsTheMonthsThatAreNoLongerPast)
{
    for (const QDate& day : {QDate(2012, 11, 30), QDate(2012, 12, 31), QDate(2013, 1, 31)})
        db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 0, 0)", {day});
    kvb::PurgeColisRealFromMonth();
    EXPECT_EQ(parcels(), (QStringList{"30/11/2012:0", "31/12/2012:0"}));
}

TEST_F(ColisStore, ItemsRollUpIntoTheParcel)
{
    const struct {
        int first, second;
        int before;
        bool stayBad;
        int state;
        bool badCleared;
    } cases[] = {
        {2, 2, 0, false, 100, true},  {2, 2, 0, true, 100, false}, {2, 1, 0, false, 0, false},
        {2, 0, 100, false, 100, false}, {0, 0, 0, false, 0, false},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM COLISREAL");
        db.Execute("DELETE FROM COLISREAL_ITEM");
        db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD, BAD_TXT) VALUES (?, ?, 99, 'fichier XML manquant')",
                   {QDate(2012, 12, 31), c.before});
        const qint32 num = parcelOf(QDate(2012, 12, 31));
        db.Execute("INSERT INTO COLISREAL_ITEM (NUMCOLIS, TYPEITEM, ETATITEM, DATEENVOI) VALUES (?, 1, ?, ?)",
                   {num, c.first, QDateTime(QDate(2013, 1, 20), QTime(10, 5))});
        db.Execute("INSERT INTO COLISREAL_ITEM (NUMCOLIS, TYPEITEM, ETATITEM, DATEENVOI) VALUES (?, 2, ?, ?)",
                   {num, c.second, QDateTime(QDate(2013, 1, 25), QTime(9, 0))});
        kvb::MajEtatColis(num, c.stayBad);
        EXPECT_EQ(platform::CLng(parcelValue(num, "ETATCOLIS")), c.state) << c.first << c.second << c.before;
        EXPECT_EQ(platform::CLng(parcelValue(num, "BAD")), c.badCleared ? 0 : 99) << c.first << c.second << c.stayBad;
        if (c.first == 2 && c.second == 2)
            EXPECT_EQ(platform::CDate(parcelValue(num, "DATEENVOI")).dateSerial(),
                      platform::DateSerialOf(QDateTime(QDate(2013, 1, 25), QTime(9, 0))));
    }
    kvb::MajEtatColis(12345, false); // no such parcel: nothing
}

TEST_F(ColisStore, ClosedMonthsAreLookedUpInTheBooksThatCoverThem)
{
    platform::db::Database year = NewSchemaDb(QStringLiteral("data/ANT/KVB31-12-2012.MDB"));
    year.Execute("DELETE FROM PREF WHERE NUM IN (2, 58)");
    year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '31/12/2012')");
    year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (58, '01/01/2012')");
    closing(year, QDate(2012, 11, 28));
    closing(year, QDate(2012, 11, 29));
    year.Close();
    closing(db, QDate(2013, 1, 2));

    const struct {
        const char* date;
        bool test;
        const char* answer;
    } cases[] = {
        {"30/11/2012", false, "29/11/2012"}, {"31/10/2012", false, "31/10/2012"}, {"31/10/2012", true, "???"},
        {"03/01/2013", false, "02/01/2013"}, {"31/12/2011", true, "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetDateDernierJourMois(QString::fromLatin1(c.date), c.test), QString::fromLatin1(c.answer)) << c.date;

    db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 0, 0)", {QDate(2012, 10, 31)});
    EXPECT_FALSE(kvb::HasUnsentClosedMonth()) << "October holds no closing";
    db.Execute("INSERT INTO COLISREAL (DATECOLIS, ETATCOLIS, BAD) VALUES (?, 100, 0)", {QDate(2012, 11, 30)});
    EXPECT_FALSE(kvb::HasUnsentClosedMonth()) << "November is sent";
    db.Execute("UPDATE COLISREAL SET ETATCOLIS=0 WHERE DATECOLIS=?", {QDate(2012, 11, 30)});
    EXPECT_TRUE(kvb::HasUnsentClosedMonth());
}

} // namespace
