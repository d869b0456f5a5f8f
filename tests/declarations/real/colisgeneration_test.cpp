#include "declarations/real/colisgeneration.h"

#include "core/records/prefs/prefs.h"
#include "declarations/real/colisdocument.h"
#include "declarations/real/colissending.h"
#include "declarations/real/colisstore.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjobstate.h"
#include "tests/core/fakeedifixture.h"
#include "tests/schema/schemadbfixture.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(ColisDocumentNames, FilesTitlesAndIdentifiers)
{
    kvb::ColisDocument dashboard{kvb::ColisItemType::Dashboard, QStringLiteral("C:\\KVB\\FICEN\\201212\\"), QDate(2012, 12, 28)};
    EXPECT_EQ(dashboard.dataFile(), "C:\\KVB\\FICEN\\201212\\TDB_201212.TXT");
    EXPECT_EQ(dashboard.jobCopy(), "C:\\KVB\\FICEN\\201212\\TDB_201212.PRJ");
    EXPECT_EQ(dashboard.xmlFile(), "C:\\KVB\\FICEN\\201212\\TDB_201212.XML");
    EXPECT_EQ(dashboard.requestFile(), "C:\\KVB\\FICEN\\201212\\TDB_PLANETE.TXT");
    EXPECT_EQ(dashboard.title(), "Tableau de bord au 28/12/2012");
    EXPECT_EQ(dashboard.sending(), "L'envoi du Tableau de bord au 28/12/2012");
    kvb::ColisDocument statistics{kvb::ColisItemType::Statistics, QStringLiteral("F\\"), QDate(2013, 3, 29)};
    EXPECT_EQ(statistics.dataFile(), "F\\ETATSTAT_201303.TXT");
    EXPECT_EQ(statistics.requestFile(), "F\\ETATSTAT_PLANETE.TXT");
    EXPECT_EQ(statistics.title(), "Etat statistique trimestiel au 29/03/2013");
    EXPECT_EQ(statistics.flowId(), "FICEN_ESTA_REQ");
    EXPECT_EQ(dashboard.flowId(), "FICEN_TB_V2_REQ");
    EXPECT_EQ(kvb::ColisGenerationId(dashboard.periode()).size(), 11);
    EXPECT_EQ(kvb::ColisSendingId(dashboard.periode(), QDateTime(QDate(2013, 1, 5), QTime(9, 8, 7))), "00000_201212_20130105090807");
}

TEST(ColisXmlCode, TheOfficeCodeOfTheXml)
{
    const struct {
        const char* xml;
        const char* code;
        bool dashboardRefused;
        bool statisticsRefused;
    } cases[] = {
        {"<entete code-csn=\"012345\" date-comptable=\"x\"/>", "012345", false, false},
        {"<entete code-csn=\"12345\" date-comptable=\"x\"/>", "12345", true, false},
        {"<entete code-csn=\"000000\" date-comptable=\"x\"/>", "000000", true, true},
        {"<entete code-csn=012345 date-comptable=\"x\"/>", "", true, false},
        {"<entete code-csn=\"012345 date-comptable=\"x\"/>", "", true, false},
        {"<entete code-csn=\"012345\"/>", "", true, false},
        {"", "", true, false},
    };
    for (const auto& c : cases) {
        const QString xml = QString::fromLatin1(c.xml);
        EXPECT_EQ(kvb::ColisXmlCsnCode(xml), QString::fromLatin1(c.code)) << c.xml;
        EXPECT_EQ(kvb::ColisXmlCsnRefused(xml, kvb::ColisItemType::Dashboard), c.dashboardRefused) << c.xml;
        EXPECT_EQ(kvb::ColisXmlCsnRefused(xml, kvb::ColisItemType::Statistics), c.statisticsRefused) << c.xml;
    }
    QRandomGenerator random(7);
    const QByteArray good = "<tdb><entete code-csn=\"012345\" date-comptable=\"31/12/2012\"/></tdb>";
    for (int round = 0; round < 300; ++round) {
        QByteArray xml = good.left(random.bounded(good.size() + 1));
        for (int i = 0; i < round % 5 && !xml.isEmpty(); ++i)
            xml[random.bounded(xml.size())] = char(random.bounded(256));
        const QString code = kvb::ColisXmlCsnCode(QString::fromLatin1(xml));
        EXPECT_LE(code.size(), xml.size());
    }
}

class ColisSending : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvbtest::InstallFakeEdi(path(QString()));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2013"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/02/2013"));
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("4242"));
        kvb::WritePref(kvb::Pref(370), QStringLiteral("01/01/2013"));
        kvb::InitColisCalendar();
        parcel = num("SELECT NUM FROM COLISREAL");
        item = num("SELECT NUM FROM COLISREAL_ITEM");
        kvb::PrintJobEngine().JobPath = path(QStringLiteral("work/prJob.tmp"));
        QDir().mkpath(path(QStringLiteral("work")));
        QDir().mkpath(path(QStringLiteral("data/FICEN/201301")));
        for (const QDate& day : {QDate(2013, 1, 10), QDate(2013, 1, 31), QDate(2013, 2, 1)})
            db.Execute("INSERT INTO LIGNES_TAXE (DATEKVB, CPT, MT) VALUES (?, '70621', 100)", {day});
    }

    qint32 num(const char* sql)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 4);
        const qint32 n = rs.Eof() ? -1 : platform::CLng(rs.Value(0));
        rs.Close();
        return n;
    }

    // The dashboard of January with its print job and data file left by an earlier run.
    kvb::ColisDocument january(const QByteArray& data = "[SYNTHESE]\r\nCOMPTEBILANTOTALACTIF=1500\r\nCOMPTEBILANTOTALPASSIF=1500\r\n")
    {
        makeFile(QStringLiteral("data/FICEN/201301/TDB_201301.PRJ"), "job");
        makeFile(QStringLiteral("data/FICEN/201301/TDB_201301.TXT"), data);
        return {kvb::ColisItemType::Dashboard, path(QStringLiteral("data/FICEN/201301/")), QDate(2013, 1, 31)};
    }

    QByteArray bytes(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

    int itemState() { return num("SELECT ETATITEM FROM COLISREAL_ITEM"); }

    const kvb::ColisCounts counts{"12", "10", "3", "", "4", "5"};
    qint32 parcel = 0;
    qint32 item = 0;
};

TEST_F(ColisSending, ALeftPrintJobIsReusedAndTheCountsTheFeesAndTheXmlMadeAgain)
{
    const kvb::ColisDocument document = january();
    const kvb::ColisGeneration made = kvb::GenereEtat(document, counts, item, parcel, false);
    EXPECT_TRUE(made.xml);
    EXPECT_FALSE(made.zero);
    EXPECT_FALSE(made.csnZero);
    EXPECT_EQ(bytes(QStringLiteral("work/prJob.tmp")), "job") << "the paper version comes from the copy";
    EXPECT_EQ(bytes(QStringLiteral("data/FICEN/201301/FAKEEDI-1-TDB_TXT2XML.TXT")),
              "[SYNTHESE]\r\nCOMPTEBILANTOTALACTIF=1500\r\nCOMPTEBILANTOTALPASSIF=1500\r\nCOMPTERESULTATCUMULEXERCICENOMBRETAXE=2\r\n\r\n"
              "[INFORMATIONSCOMPLEMENTAIRES]\r\nACTIVITENOMBREACTES=12\r\nACTIVITENOMBREACTESANNEE1=10\r\nACTIVITENOMBRESALARIES=3\r\n"
              "ACTIVITENOMBRESALARIESANNEE1=0\r\nACTIVITEDECLARATIONSUCCESSION=4\r\nACTIVITEDECLARATIONSUCCESSIONANNEE1=5\r\n\r\n"
              "[SYNTHESERAPPELANNEEPRECEDENTE]\r\nCOMPTERESULTATCUMULEXERCICENOMBRETAXE=0\r\n");
    EXPECT_EQ(bytes(QStringLiteral("data/FICEN/201301/TDB_PLANETE.TXT")),
              "[DEM]\r\nSHOW_SERVICEREAL.EXE=0\r\nSOURCE=" + document.xmlFile().toLatin1()
                  + "\r\nMANUFACTURERID=mfu#YCX-HGZ/ABW#L2.96\r\nuniqueID=04242201301\r\nFrom=not_04242\r\nto=ficen\r\n"
                    "FLOWID=FICEN_TB_V2_REQ\r\nid=tableau-bord\r\n");
    EXPECT_EQ(itemState(), 1);
}

TEST_F(ColisSending, AZeroDashboardOrAWrongOfficeCodeIsNotMarkedGenerated)
{
    kvb::ColisGeneration made = kvb::GenereEtat(january("[SYNTHESE]\r\n"), counts, item, parcel, false);
    EXPECT_TRUE(made.zero);
    EXPECT_FALSE(made.xml);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/FICEN/201301/FAKEEDI-1-TDB_TXT2XML.TXT")))) << "nothing converted";

    makeFile(QStringLiteral("data/FICEN/201301/FAKEEDI.INI"), "[FAKEEDI]\r\nCODECSN=12345\r\n");
    made = kvb::GenereEtat(january(), counts, item, parcel, false);
    EXPECT_TRUE(made.xml) << "still viewable";
    EXPECT_TRUE(made.csnZero);
    EXPECT_EQ(itemState(), 0);
}

TEST_F(ColisSending, ASendingRecordedAsTheServiceAnswers)
{
    const kvb::ColisDocument document = january();
    ASSERT_TRUE(kvb::GenereEtat(document, counts, item, parcel, false).xml);
    const QString id = kvb::ColisSendingId(document.periode(), QDateTime(QDate(2013, 2, 15), QTime(10, 0, 0)));
    platform::WritePrivateProfileString("DEM", "uniqueID", id, document.requestFile());

    makeFile(QStringLiteral("data/FICEN/201301/FAKE-PLANETE_SEND-1.INI"),
             QStringLiteral("[FAKEEDI]\r\nACTION=ERR\r\nEXERESULT=KO\r\nEXEERR=Clé REAL absente§Insérez-la\r\n").toLatin1());
    kvb::ColisSendOutcome outcome = kvb::Envoi(document.requestFile(), item, std::nullopt, {10, 20, 300, 40});
    EXPECT_TRUE(outcome.ran);
    EXPECT_FALSE(outcome.sent);
    EXPECT_EQ(outcome.parcel, parcel);
    EXPECT_EQ(outcome.error, QStringLiteral("Clé REAL absente\r\nInsérez-la"));
    EXPECT_EQ(itemState(), 1);
    EXPECT_TRUE(bytes(QStringLiteral("data/FICEN/201301/FAKEEDI-2-PLANETE_SEND.TXT"))
                    .endsWith("FLOWID=FICEN_TB_V2_REQ\r\nid=tableau-bord\r\nAPI_REST=0\r\nPARENT_LEFT=10\r\nPARENT_TOP=20\r\n"
                              "PARENT_WIDTH=300\r\nPARENT_HEIGHT=40\r\n"));

    kvb::ServiceReal service{QStringLiteral("C:\\S\\ServiceReal.exe"), QStringLiteral("C:\\W\\ServiceReal\\")};
    outcome = kvb::Envoi(document.requestFile(), item, service, {});
    EXPECT_TRUE(outcome.sent);
    EXPECT_EQ(itemState(), 2);
    EXPECT_EQ(num("SELECT ETATCOLIS FROM COLISREAL"), 100) << "its only document is sent";
    platform::db::Recordset rs = db.OpenRecordset("SELECT IDPLANETE FROM COLISREAL_ITEM", 4);
    EXPECT_EQ(platform::CStr(rs.Value(0)), id);
    rs.Close();
    const QByteArray request = bytes(QStringLiteral("data/FICEN/201301/FAKEEDI-3-PLANETE_SEND.TXT"));
    EXPECT_TRUE(request.contains("API_REST=1\r\n"));
    EXPECT_TRUE(request.contains("ENVOI_EXE=C:\\S\\ServiceReal.exe\r\nDIR_ECHANGE=C:\\W\\ServiceReal\\\r\n"));

    // A later failure leaves what was sent as sent.
    makeFile(QStringLiteral("data/FICEN/201301/FAKE-PLANETE_SEND-3.INI"), "[FAKEEDI]\r\nACTION=ERR\r\nEXEERR=Refus\r\n");
    EXPECT_FALSE(kvb::Envoi(document.requestFile(), item, std::nullopt, {}).sent);
    EXPECT_EQ(itemState(), 2);
    EXPECT_EQ(num("SELECT ETATCOLIS FROM COLISREAL"), 100);
}

TEST_F(ColisSending, InDemonstrationWithoutTheServiceTheFileAnswers)
{
    platform::WritePrivateProfileString("PARAM", "EDI", "DEMO", kvb::ProgramIniPath());
    const kvb::ColisDocument document = january();
    platform::WritePrivateProfileString("EXE", "EXERESULT", "OK", document.requestFile());
    const kvb::ColisSendOutcome outcome = kvb::Envoi(document.requestFile(), item, std::nullopt, {});
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.sent);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/FICEN/201301/FAKEEDI-1-PLANETE_SEND.TXT"))));
}

TEST_F(ColisSending, DamagedAnswersRecordNothingSent)
{
    const kvb::ColisDocument document = january();
    for (const char* action : {"TRUNCATE", "GARBLE", "NOANSWER", "CRASH"}) {
        db.Execute("UPDATE COLISREAL_ITEM SET ETATITEM=1");
        for (const QString& f : QDir(path(QStringLiteral("data/FICEN/201301"))).entryList({QStringLiteral("FAKE*")}))
            QFile::remove(path(QStringLiteral("data/FICEN/201301/")) + f);
        makeFile(QStringLiteral("data/FICEN/201301/FAKEEDI.INI"), QByteArray("[FAKEEDI]\r\nACTION=") + action + "\r\nSEED=3\r\n");
        makeFile(QStringLiteral("data/FICEN/201301/TDB_PLANETE.TXT"), "[DEM]\r\nuniqueID=x\r\n");
        const kvb::ColisSendOutcome outcome = kvb::Envoi(document.requestFile(), item, std::nullopt, {});
        EXPECT_FALSE(outcome.sent) << action;
        EXPECT_EQ(itemState(), 1) << action;
        EXPECT_NE(num("SELECT ETATCOLIS FROM COLISREAL"), 100) << action;
    }
}

} // namespace
