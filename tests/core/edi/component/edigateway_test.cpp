/*
 * Checks kvb::RunEdiCommand, which runs the EDI component as a separate process with a command and
 * the path of an exchange file, and the ExeExchangeFile through which the outcome is read. The
 * return value tells whether the program ran properly, 1 or 0; whether the service succeeded is in
 * the file. A test writes the request, adds instructions for the fake component to the same file,
 * runs the command and then reads the answer there. When data/subst_w10 exists the return value is
 * 0 even on success, and the file alone tells the outcome.
 */
#include "core/edi/component/edigateway.h"
#include "core/ini/exeexchangefile.h"
#include "core/workstation/machine/processinfo.h"
#include "platform/os/processes/process.h"
#include "platform/vb/variant/error.h"

#include "tests/core/fakeedifixture.h"

#include <QElapsedTimer>

namespace {

class EdiGatewayTest : public kvbtest::FakeEdiTest {
protected:
    // A request as the IBAN/BIC check writes it, the old file of that name deleted first.
    kvb::ExeExchangeFile request(const QString& name = QStringLiteral("VERIFIBAN.TXT")) const
    {
        kvb::ExeExchangeFile exchange(path(QStringLiteral("data/") + name));
        exchange.Delete();
        exchange.Write(QStringLiteral("DEM"), QStringLiteral("IBAN"), QStringLiteral("FR7630001007941234567890185"));
        exchange.Write(QStringLiteral("DEM"), QStringLiteral("BIC"), QStringLiteral("BDFEFRPPCCT"));
        return exchange;
    }

    bool componentStillRuns() const
    {
        // The search goes by file name, so an instance started by anyone counts, not just the one
        // of this test. A process number of 0 means none was found.
        return kvb::CprocessInfo().GetProcessPidByName(QFileInfo(component()).fileName()) != 0;
    }
};

TEST_F(EdiGatewayTest, RequestRoundTripsThroughTheComponent)
{
    const kvb::ExeExchangeFile exchange = request();
    exchange.Write(QStringLiteral("FAKEEDI"), QStringLiteral("LIBMSG"), QStringLiteral("IBAN et BIC cohérents"));
    const QString command = QStringLiteral("VERIFIBAN+KVB-WIN/EDI-V1.40");

    EXPECT_EQ(kvb::RunEdiCommand(command, exchange.path()), 1);
    EXPECT_EQ(exchange.Read(QStringLiteral("FAKEEDI"), QStringLiteral("RECEIVED")), command);
    // The two arguments are the command and the path of the file. The BIC is still readable
    // afterwards because the answer is added to the request and does not replace it.
    EXPECT_EQ(exchange.Read(QStringLiteral("FAKEEDI"), QStringLiteral("ARGUMENTS")), QStringLiteral("2"));
    EXPECT_EQ(exchange.Read(QStringLiteral("DEM"), QStringLiteral("BIC")), QStringLiteral("BDFEFRPPCCT"));
    EXPECT_TRUE(exchange.Succeeded());
    EXPECT_EQ(exchange.TypeMsg(), QString());
    EXPECT_TRUE(exchange.MessageIsOne());
    EXPECT_EQ(exchange.LibMsg(), QStringLiteral("IBAN et BIC cohérents"));
}

TEST_F(EdiGatewayTest, CommandReachesTheComponentLiterallyAsOneArgument)
{
    const kvb::ExeExchangeFile exchange = request();
    // If a shell took part in the launch, it would split this text at the semicolon and touch
    // would create the file x. The command coming back unchanged and x being absent show that it
    // is passed as it stands.
    const QString command = QStringLiteral("RMNIBAN+KVB-WIN/IBAN-V1.00 ; touch '%1' $(id)").arg(path(QStringLiteral("x")));
    EXPECT_EQ(kvb::RunEdiCommand(command, exchange.path()), 1);
    EXPECT_EQ(exchange.Read(QStringLiteral("FAKEEDI"), QStringLiteral("RECEIVED")), command);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x"))));
}

TEST_F(EdiGatewayTest, ServiceFailureIsInTheFileWithItsClass)
{
    // A failure reported by the component leaves the return value at 1: only EXERESULT, here KO,
    // tells that the service did not do its work.
    const kvb::ExeExchangeFile exchange = request();
    script(exchange.path(), QStringLiteral("ACTION"), QStringLiteral("ERR"));
    script(exchange.path(), QStringLiteral("EXEERR"), QStringLiteral("Clé REAL absente"));
    script(exchange.path(), QStringLiteral("ERRCLASS"), QStringLiteral("CDCNET"));

    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("HAB+DEMO"), exchange.path()), 1); // it ran
    EXPECT_FALSE(exchange.Succeeded());
    EXPECT_EQ(exchange.ExeResult(), QStringLiteral("KO"));
    EXPECT_EQ(exchange.ExeErr(), QStringLiteral("Clé REAL absente"));
    EXPECT_EQ(exchange.ErrClass(), QStringLiteral("CDCNET"));
}

TEST_F(EdiGatewayTest, ErrorMessageOfTheServiceIsInMsg)
{
    const kvb::ExeExchangeFile exchange = request();
    script(exchange.path(), QStringLiteral("ACTION"), QStringLiteral("MSGERR"));
    script(exchange.path(), QStringLiteral("IDMSG"), QStringLiteral("12"));
    script(exchange.path(), QStringLiteral("LIBMSG"), QStringLiteral("BIC inconnu"));
    script(exchange.path(), QStringLiteral("CPLMSG"), QStringLiteral("BDFEFRPPCCT"));

    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("VERIFIBAN+DEMO"), exchange.path()), 1);
    // Succeeded() is true although the service refused the BIC, since it speaks for the run and
    // not for the message. A caller has to look at TypeMsg() as well.
    EXPECT_TRUE(exchange.Succeeded());
    EXPECT_EQ(exchange.TypeMsg(), QStringLiteral("ERR"));
    EXPECT_FALSE(exchange.MessageIsOne());
    EXPECT_EQ(exchange.IdMsgShown(), QStringLiteral("12"));
    EXPECT_EQ(exchange.LibMsg(), QStringLiteral("BIC inconnu"));
    EXPECT_EQ(exchange.CplMsg(), QStringLiteral("BDFEFRPPCCT"));
}

TEST_F(EdiGatewayTest, AnswerDefaultsWhenTheComponentWroteNothing)
{
    // Nothing is run and the file does not exist. ExeErr() and LibMsg() then return a text of
    // their own rather than an empty string, so their being non-empty does not prove that the
    // component wrote something.
    const kvb::ExeExchangeFile exchange(path(QStringLiteral("data/ABSENT.TXT")));
    EXPECT_FALSE(exchange.Succeeded());
    EXPECT_EQ(exchange.ExeResult(), QString());
    EXPECT_EQ(exchange.ExeErr(), QStringLiteral("pas de EXEERR dans [EXE]"));
    EXPECT_EQ(exchange.ErrClass(), QString());
    EXPECT_FALSE(exchange.MessageIsOne());
    EXPECT_EQ(exchange.IdMsgShown(), QStringLiteral("???"));
    EXPECT_EQ(exchange.LibMsg(), QStringLiteral("pas de LIBMSG dans [MSG]"));
}

TEST_F(EdiGatewayTest, ComponentThatFailsToRunAnswersZero)
{
    const kvb::ExeExchangeFile exchange = request();
    // A non-zero exit code gives 0, unlike a failure that the component writes into the file and
    // then ends normally.
    script(exchange.path(), QStringLiteral("EXITCODE"), QStringLiteral("3"));
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("AO+DEMO"), exchange.path()), 0);
}

TEST_F(EdiGatewayTest, CommandWithoutFileRuns)
{
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("REFTYPE2INI+DEMO"), QString()), 1);
}

TEST_F(EdiGatewayTest, ComponentPastTheTimeoutIsEndedAndTheFileSaysWhy)
{
    // The timeout is counted in seconds.
    setProgramParam(QStringLiteral("EDI_TIMEOUT"), QStringLiteral("1"));
    const kvb::ExeExchangeFile exchange = request();
    script(exchange.path(), QStringLiteral("ACTION"), QStringLiteral("HANG"));
    // The hanging component never replaces this OK, so unless it is overwritten when the timeout
    // strikes, Succeeded() would report a success.
    exchange.Write(QStringLiteral("EXE"), QStringLiteral("EXERESULT"), QStringLiteral("OK")); // stale

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("EXTRAIT+DEMO"), exchange.path()), 0);
    // The lower bound leaves 100 ms of tolerance under the one-second timeout. The upper one shows
    // that the call did not wait for the hanging component to end by itself.
    EXPECT_GE(elapsed.elapsed(), 900);
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_FALSE(exchange.Succeeded());
    EXPECT_EQ(exchange.ExeErr(),
              QStringLiteral("Le composant EDI n'a pas répondu dans le délai de 1 secondes : il a été arrêté."));
    // The component must really be gone, not just no longer waited for.
    EXPECT_FALSE(componentStillRuns());
}

TEST_F(EdiGatewayTest, CrashedComponentAnswersZeroAndTheFileSaysWhy)
{
    const kvb::ExeExchangeFile exchange = request();
    script(exchange.path(), QStringLiteral("ACTION"), QStringLiteral("CRASH"));
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("VRT+DEMO"), exchange.path()), 0);
    // ERR is the result for a crash or abnormal end, against KO for a failure the component
    // reports itself. No error class goes with it.
    EXPECT_EQ(exchange.ExeResult(), QStringLiteral("ERR"));
    EXPECT_EQ(exchange.ExeErr(), QStringLiteral("Le composant EDI s'est arrêté anormalement."));
    EXPECT_EQ(exchange.ErrClass(), QString());
}

TEST_F(EdiGatewayTest, MissingComponentRaisesToTheCaller)
{
    setProgramParam(QStringLiteral("EDI_PROG"), path(QStringLiteral("absent.exe")));
    // A component that cannot be found raises an error instead of answering 0. It is caught here
    // by hand so that its number can be checked, and FAIL covers the case where nothing is raised.
    try {
        kvb::RunEdiCommand(QStringLiteral("HAB+DEMO"), request().path());
        FAIL() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::err::FileNotFound);
    }
}

TEST_F(EdiGatewayTest, ExecutableModeAlwaysAnswersZeroAndTheOutcomeIsInTheFile)
{
    // The mere presence of this file switches the mode; no content is given. The next test writes
    // the name in capitals, so it must be found in either case.
    makeFile(QStringLiteral("data/subst_w10"));
    const kvb::ExeExchangeFile exchange = request();
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("VERIFIBAN+DEMO"), exchange.path()), 0);
    EXPECT_TRUE(exchange.Succeeded());
}

TEST_F(EdiGatewayTest, ExecutableModeWaitsUntilNoComponentOfThatNameRuns)
{
    makeFile(QStringLiteral("data/SUBST_W10"));
    const kvb::ExeExchangeFile other = request(QStringLiteral("AUTRE.TXT"));
    script(other.path(), QStringLiteral("DELAY"), QStringLiteral("1500"));
    // Started directly, not through the gateway, and on a file of its own so that the two answers
    // do not mix. It keeps a component of the same name alive for about 1500 ms.
    platform::Process running = platform::Process::start(component(), {QStringLiteral("AO+DEMO"), other.path()});

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(kvb::RunEdiCommand(QStringLiteral("VERIFIBAN+DEMO"), request().path()), 0);
    // The bound is below the 1500 ms delay because the other component started before the timer
    // did. Without the wait, the call would return well before that.
    EXPECT_GE(elapsed.elapsed(), 1000);
    EXPECT_TRUE(other.Succeeded());
    EXPECT_FALSE(componentStillRuns());
    EXPECT_TRUE(running.waitForEnd(std::chrono::seconds(5)));
}

} // namespace
