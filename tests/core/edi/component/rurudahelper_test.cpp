#include "core/ini/exeexchangefile.h"
#include "core/edi/component/rurudahelper.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include "tests/core/fakeedifixture.h"

#include <QElapsedTimer>

namespace {

class RurUdaHelperTest : public kvbtest::FakeEdiTest {
protected:
    void SetUp() override
    {
        FakeEdiTest::SetUp();
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        ASSERT_TRUE(QFile::copy(component(), path(QStringLiteral("data/Anx/RurUda.exe"))));
    }

    // The text file to convert; our stand-in takes what it should do from it.
    QString textFile(const QByteArray& script = QByteArray())
    {
        makeFile(QStringLiteral("data/ALERTES.TXT"), "[FAKEEDI]\r\n" + script);
        return path(QStringLiteral("data/ALERTES.TXT"));
    }

    kvb::ExeExchangeFile exchange() const
    {
        return kvb::ExeExchangeFile(platform::ProgramFolders::work() + QStringLiteral("/TempKVB/RURUDA.TXT"));
    }
};

TEST_F(RurUdaHelperTest, ConversionRoundTrips)
{
    const QString text = textFile();
    EXPECT_EQ(kvb::RunRurUdaAlerteTdb(text), QStringLiteral("OK"));
    EXPECT_TRUE(QFileInfo::exists(platform::ProgramFolders::work() + QStringLiteral("/TempKVB/RurUda.exe")));
    const kvb::ExeExchangeFile answer = exchange();
    EXPECT_EQ(answer.Read(QStringLiteral("EXE"), QStringLiteral("CMD")), QStringLiteral("ALERTE_TDB_TXT2XML"));
    EXPECT_EQ(answer.Read(QStringLiteral("EXE"), QStringLiteral("PARAM1")), text);
    EXPECT_EQ(answer.Read(QStringLiteral("FAKEEDI"), QStringLiteral("RECEIVED")), QStringLiteral("ALERTE_TDB_TXT2XML"));
    EXPECT_EQ(answer.Read(QStringLiteral("FAKEEDI"), QStringLiteral("ARGUMENTS")), QStringLiteral("1"));
}

TEST_F(RurUdaHelperTest, ErrorWithoutResultEndsThePollingAtOnce)
{
    const QString text = textFile("ACTION=ERR\r\nEXERESULT=\r\nEXEERR=Fichier illisible\r\n");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(kvb::RunRurUdaAlerteTdb(text), QString());
    EXPECT_LT(elapsed.elapsed(), 5000); // the time-out is 60 seconds
    EXPECT_EQ(exchange().ExeErr(), QStringLiteral("Fichier illisible"));
}

TEST_F(RurUdaHelperTest, SlowHelperIsWaitedFor)
{
    setProgramParam(QStringLiteral("RURUDA_TIMEOUT"), QStringLiteral("4"));
    EXPECT_EQ(kvb::RunRurUdaAlerteTdb(textFile("DELAY=2500\r\n")), QStringLiteral("OK"));
}

TEST_F(RurUdaHelperTest, SilentHelperIsEndedAfterItsTime)
{
    setProgramParam(QStringLiteral("RURUDA_TIMEOUT"), QStringLiteral("1"));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(kvb::RunRurUdaAlerteTdb(textFile("ACTION=HANG\r\n")), QStringLiteral("ERR"));
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_LT(elapsed.elapsed(), 6000);
    EXPECT_EQ(exchange().ExeErr(),
              QStringLiteral("Le convertisseur RurUda n'a pas répondu dans le délai de 1 secondes : il a été arrêté."));
}

TEST_F(RurUdaHelperTest, CrashedHelperIsAFailureWithItsReason)
{
    EXPECT_EQ(kvb::RunRurUdaAlerteTdb(textFile("ACTION=CRASH\r\n")), QStringLiteral("ERR"));
    EXPECT_EQ(exchange().ExeErr(), QStringLiteral("Le convertisseur RurUda s'est arrêté sans répondre."));
}

TEST_F(RurUdaHelperTest, MissingHelperRaises)
{
    QFile::remove(path(QStringLiteral("data/Anx/RurUda.exe")));
    try {
        kvb::RunRurUdaAlerteTdb(textFile());
        FAIL() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::err::FileNotFound);
    }
}

} // namespace
