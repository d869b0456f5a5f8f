#include "schema/repair/opening/tariffupdate.h"

#include "core/files/operations/filetext.h"
#include "core/records/recordset/records.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "tests/schema/ledgerfixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>

namespace {

class TariffUpdateTest : public kvbtest::LedgerTest {
protected:
    // A tariff database of "Anx\" holding the 2020 tables with one article.
    void MakeTariffFile(const QString& name, const QString& value)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        platform::db::Database made = platform::db::Database::Create(path(QStringLiteral("data/Anx/")) + name);
        made.Execute("CREATE TABLE D2020_ARTICLES (NUM COUNTER, NUMTAXENOT LONG, ARTICLE TEXT(25), SAISISSABLE SHORT)");
        made.Execute("CREATE TABLE D2020_TARIF (NUM COUNTER, ARTICLE TEXT(25), VALVAR TEXT(255), MODTAUX TEXT(255), MODFIXE TEXT(255))");
        made.Execute("INSERT INTO D2020_ARTICLES (NUMTAXENOT, ARTICLE, SAISISSABLE) VALUES (60, 'A. 444-60', 0)");
        made.Execute("INSERT INTO D2020_TARIF (ARTICLE, VALVAR) VALUES ('A. 444-60', ?)", {value});
        made.Close();
    }

    void Point(const QString& ini)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        kvb::WriteFileText(ini, path(QStringLiteral("data/Anx/ART444-REF.TXT")));
    }

    QString Tariff60() { return platform::CStr(Read("SELECT VALVAR FROM D2020_TARIF WHERE ARTICLE='A. 444-60'", "VALVAR")); }
};

TEST_F(TariffUpdateTest, TheNamedTariffFileReplacesTheTablesOnce)
{
    MakeTariffFile(QStringLiteral("ART444-20200301-1200.MDB"), QStringLiteral("230,77"));
    Point(QStringLiteral("[MAJ]\r\nFILE= ART444-20200301-1200.MDB \r\n"));
    kvb::CheckArt444RefMaj(2);
    EXPECT_EQ(Tariff60(), QStringLiteral("230,77"));
    EXPECT_EQ(Count("D2020_ARTICLES"), 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(420)), QStringLiteral("ART444-20200301-1200.MDB"));
    db.Execute("UPDATE D2020_TARIF SET VALVAR='1'");
    kvb::CheckArt444RefMaj(2);
    EXPECT_EQ(Tariff60(), QStringLiteral("1"));
}

// A tariff file that is no database, or lacks one of the tables, is told and refused before
// anything is dropped: the tables in use and the name of the last file applied stay.
TEST_F(TariffUpdateTest, AnUnreadableTariffFileKeepsTheTablesInUse)
{
    MakeTariffFile(QStringLiteral("ART444-20200301-1200.MDB"), QStringLiteral("230,77"));
    Point(QStringLiteral("[MAJ]\r\nFILE=ART444-20200301-1200.MDB\r\n"));
    kvb::CheckArt444RefMaj(2);
    MakeTariffFile(QStringLiteral("ART444-20210301-1200.MDB"), QStringLiteral("240,00"));
    platform::db::Database partial = platform::db::Database::Open(path(QStringLiteral("data/Anx/ART444-20210301-1200.MDB")));
    partial.Execute("DROP TABLE D2020_TARIF");
    partial.Close();
    QFile garbage(path(QStringLiteral("data/Anx/ART444-20220301-1200.MDB")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray("\x00\x01not a database\xff\xfe", 20).repeated(300));
    garbage.close();
    for (const char* name : {"ART444-20210301-1200.MDB", "ART444-20220301-1200.MDB"}) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier de tarif ") + QLatin1String(name)
                                                     + QStringLiteral(" ne peut être lu ou ne contient pas les tables D2020_ARTICLES et "
                                                                      "D2020_TARIF : le tarif en place est conservé."));
        Point(QStringLiteral("[MAJ]\r\nFILE=") + QLatin1String(name) + QStringLiteral("\r\n"));
        kvb::CheckArt444RefMaj(2);
        EXPECT_EQ(Tariff60(), QStringLiteral("230,77")) << name;
        EXPECT_EQ(Count("D2020_ARTICLES"), 1) << name;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(420)), QStringLiteral("ART444-20200301-1200.MDB")) << name;
    }
}

TEST_F(TariffUpdateTest, NothingIsAppliedWithoutAFileOfAnx)
{
    MakeTariffFile(QStringLiteral("ART444-20200301-1200.MDB"), QStringLiteral("230,77"));
    kvb::WritePref(kvb::Pref(420), QStringLiteral("AVANT"));
    for (const char* ini : {"", "[MAJ]\r\n", "[MAJ]\r\nFILE=ABSENT.MDB\r\n", "[MAJ]\r\nFILE=..\\Anx\\ART444-20200301-1200.MDB\r\n"}) {
        Point(QString::fromLatin1(ini));
        kvb::CheckArt444RefMaj(2);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(420)), QStringLiteral("AVANT")) << ini;
    }
    QFile::remove(path(QStringLiteral("data/Anx/ART444-REF.TXT")));
    kvb::CheckArt444RefMaj(2);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(420)), QStringLiteral("AVANT"));
}

// The export of the 2020 tables is a file the update applies back, structure and rows.
TEST_F(TariffUpdateTest, TheExportedTariffIsAppliedBackWhole)
{
    db.Execute("INSERT INTO D2020_ARTICLES (NUMTAXENOT, ARTICLE, LIB) VALUES (60, 'A. 444-60', 'Bail.')");
    db.Execute("INSERT INTO D2020_TARIF (ARTICLE, VALVAR) VALUES ('A. 444-60', '230,77')");
    QDir().mkpath(path(QStringLiteral("data/Anx")));
    const QString file = path(QStringLiteral("data/Anx/ART444-20260101-1200.MDB"));
    kvb::WriteFileText(QStringLiteral("ancien"), file);
    kvb::ExportTarif2020Mdb(file);
    db.Execute("DELETE FROM D2020_TARIF");
    db.Execute("UPDATE D2020_ARTICLES SET LIB='changé'");
    kvb::MajTarifArt444(file, 2);
    EXPECT_EQ(Tariff60(), QStringLiteral("230,77"));
    EXPECT_EQ(platform::CStr(Read("SELECT LIB FROM D2020_ARTICLES WHERE NUMTAXENOT=60", "LIB")), QStringLiteral("Bail."));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(420)), QStringLiteral("ART444-20260101-1200.MDB"));
}

} // namespace
