#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/interop/refusedrequest.h"
#include "platform/os/ini/inifile.h"

#include "tests/core/fakeedifixture.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

class RefusedRequestTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::InstallFakeEdi(path(QString()));
        kvb::Settings().EdiAppId = QStringLiteral("DEMO");
        db.Execute("CREATE TABLE VRTDEMREFUS (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, DATE DATETIME, "
                   "NOMFIC TEXT(255), MOTIF TEXT(255), LIBAFF TEXT(255))");
        AllowZeroLength(db);
        platform::SetDriveFolder(QStringLiteral("X"), path(QStringLiteral("interop")));
        PutPref(db, Pref::VersionInteropActes, QStringLiteral("2008"));
        PutPref(db, Pref(318), QStringLiteral("X:\\DDV"));
        PutPref(db, Pref(320), QStringLiteral("X:\\ERR"));
        kvb::ForgetEdiExchangeFolder();
        exchange = platform::MapPath(kvb::MakeEdiExchangeFolder(QDateTime(QDate(2026, 12, 15), QTime(10, 0))));
        // The component turns the request into this report.
        makeFile(QDir(path(QString())).relativeFilePath(exchange) + QStringLiteral("/REPORT.XML"), "<ERREUR>101</ERREUR>");
        for (const char* verb : {"VRTDEMERR2XML", "VRTDEMERR2XML2009"})
            platform::WritePrivateProfileString(QStringLiteral("FAKEFILES"), QStringLiteral("1"),
                                                QStringLiteral("REPORT.XML|VRTDEMERR.XML"),
                                                inExchange(QStringLiteral("FAKE-%1.INI").arg(QLatin1String(verb))));
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        platform::SetDriveFolder(QStringLiteral("X"), QString());
        MainDbTest::TearDown();
    }

    // A parameter changed within a test.
    void setPref(Pref num, const QString& value)
    {
        db.Execute(QStringLiteral("DELETE FROM PREF WHERE NUM=?"), {static_cast<qint32>(num)});
        PutPref(db, num, value);
    }

    QString inExchange(const QString& name) const { return QDir(exchange).filePath(name); }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    // NOMFIC, MOTIF and whether DATE is set, of each refusal logged.
    QStringList refusals()
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VRTDEMREFUS ORDER BY NUM"));
        for (; !rs.Eof(); rs.MoveNext())
            rows << platform::CStr(rs.Value(QStringLiteral("NOMFIC"))) + u'|' + platform::CStr(rs.Value(QStringLiteral("MOTIF")))
                        + u'|' + (rs.Value(QStringLiteral("DATE")).isNull() ? u'-' : u'D');
        return rows;
    }

    QString exchange;
};

TEST_F(RefusedRequestTest, ReportGoesToTheRefusalsFolderAndTheRequestIsKept)
{
    makeFile(QStringLiteral("interop/DDV/12345_DDV.xml"), "<DDV/>");
    EXPECT_TRUE(kvb::SendVrtDemErr(QStringLiteral("101"), QStringLiteral("Fichier illisible"),
                                   QStringLiteral("12345_DDV.xml"), QStringLiteral("***")));

    QFile golden(QStringLiteral(KVBTEST_EDI_GOLDEN "/VRTDEMERR.TXT"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes(inExchange(QStringLiteral("FAKEEDI-1-VRTDEMERR2XML.TXT"))), golden.readAll());
    EXPECT_EQ(bytes(path(QStringLiteral("interop/ERR/12345_ERR.xml"))), QByteArray("<ERREUR>101</ERREUR>"));
    EXPECT_EQ(bytes(path(QStringLiteral("data/EDI-LOG/ERR/12345_DDV.xml"))), QByteArray("<DDV/>"));
    EXPECT_FALSE(QFileInfo::exists(inExchange(QStringLiteral("VRTDEMERR.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(inExchange(QStringLiteral("VRTDEMERR.XML"))));
    EXPECT_EQ(refusals(), QStringList{QStringLiteral("12345_DDV.xml|101 - Fichier illisible|D")});
}

TEST_F(RefusedRequestTest, InteropV4AsksForThe2009ReportAndAnExportKeepsNoRequest)
{
    setPref(Pref::VersionInteropActes, QStringLiteral("V4"));
    QDir().mkpath(path(QStringLiteral("choisi")));
    EXPECT_TRUE(kvb::SendVrtDemErr(QStringLiteral("301"), QStringLiteral("Avis introuvable"),
                                   QLatin1String(kvb::RefusalWithoutRequest), path(QStringLiteral("choisi")) + u'/'));
    EXPECT_TRUE(QFileInfo::exists(inExchange(QStringLiteral("FAKEEDI-1-VRTDEMERR2XML2009.TXT"))));
    EXPECT_EQ(bytes(path(QStringLiteral("choisi/VRTDEMERR_EXPORT"))), QByteArray("<ERREUR>101</ERREUR>"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/EDI-LOG/ERR"))));
    EXPECT_EQ(refusals(), QStringList{QStringLiteral("|301 - Avis introuvable|-")});
}

TEST_F(RefusedRequestTest, AFailedExchangeWritesNoReportButTheRefusalIsLogged)
{
    platform::WritePrivateProfileString(QStringLiteral("FAKEEDI"), QStringLiteral("ACTION"), QStringLiteral("GARBLE"),
                                        inExchange(QStringLiteral("FAKEEDI.INI")));
    EXPECT_FALSE(kvb::SendVrtDemErr(QStringLiteral("103"), QStringLiteral("Type inconnu"),
                                    QStringLiteral("9_DDV.xml"), QStringLiteral("***")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("interop/ERR/9_ERR.xml"))));
    EXPECT_EQ(refusals(), QStringList{QStringLiteral("9_DDV.xml|103 - Type inconnu|-")});
}

TEST_F(RefusedRequestTest, NoticeAndReportNamesByInteropVersion)
{
    const struct {
        const char* version;
        const char* prefixes;
        const char* request;
        const char* notice;
    } cases[] = {
        {"2008", "", "ETUDE_12_DDV.xml", "ETUDE_12_AOP.xml"},
        {"V4", "", "A_ddv.XML", "A_AOP.XML"},
        {"2008", "ZZ", "A_B.xml", "A_B.xml"},
        {"2005", "VRT=AOP\r\n\r\nPAIE", "VRT_0001.TXT", "AOP0001.TXT"},
        {"2005", "VRT=AOP_", "vrt_0001.TXT", "AOP_0001.TXT"},
        {"2005", "PAIE", "PAIE_7.TXT", "PAIE_7.TXT"},
        {"2005", "PAIE", "AUTRE_7.TXT", "AUTRE_7.TXT"},
    };
    for (const auto& c : cases) {
        setPref(Pref::VersionInteropActes, QLatin1String(c.version));
        setPref(Pref(251), QLatin1String(c.prefixes));
        EXPECT_EQ(kvb::GetAopFileName(QLatin1String(c.request)), QLatin1String(c.notice)) << c.request;
    }
    EXPECT_EQ(kvb::GetVrtDemErrFileName(QStringLiteral("ETUDE_12_DDV.xml")), QStringLiteral("ETUDE_12_ERR.xml"));
    EXPECT_EQ(kvb::GetVrtDemErrFileName(QStringLiteral("ETUDE_12_AOP.xml")), QStringLiteral("ETUDE_12_ERR.xml"));
}

} // namespace
