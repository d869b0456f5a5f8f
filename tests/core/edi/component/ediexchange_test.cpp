/*
 * Takes EDI exchanges from request to answer: a request file is written in the exchange folder,
 * the component is run on it, and the answer is read back from the same file. The order is Begin,
 * which removes the files of an earlier exchange, then the writes through request(), then Run,
 * then failure() or the reads. The fake component is steered by a FAKEEDI section in the request
 * or by FAKE-*.INI files beside it. It leaves a numbered FAKEEDI-n copy of each request, which
 * lets the tests see what it received.
 */
#include "core/edi/component/ediexchange.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/edigateway.h"
#include "core/files/operations/filetext.h"
#include "core/settings/globalsettings.h"
#include "platform/os/ini/inifile.h"

#include "tests/core/fakeedifixture.h"

namespace {

class EdiExchangeTest : public kvbtest::FakeEdiTest {
protected:
    // The exchange folder is remembered between calls, so it is forgotten before a new one is made
    // for a fixed date and time. The identifier set last is the part that follows the plus sign in
    // the commands.
    void SetUp() override
    {
        FakeEdiTest::SetUp();
        kvb::ForgetEdiExchangeFolder();
        folder = platform::MapPath(kvb::MakeEdiExchangeFolder(QDateTime(QDate(2026, 12, 15), QTime(9, 0))));
        kvb::Settings().EdiAppId = QStringLiteral("KVB-WIN/EDI-V1.40");
    }

    // The remembered folder and the settings outlive the fixture. Without these resets the next
    // test could inherit them, for example the DEMO identifier that the command test sets.
    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        kvb::ResetGlobalSettings();
        FakeEdiTest::TearDown();
    }

    QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }

    // The marker makes a missing file differ from an empty one, and it shows up as such in a
    // failed comparison.
    QByteArray bytes(const QString& name) const
    {
        QFile file(inFolder(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
    }

    // The file is opened without text mode, so the line ends given by the test reach the disk
    // unchanged. A failed ASSERT leaves this helper but not the test that called it.
    void put(const QString& name, const QByteArray& content) const
    {
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A scripted answer of the component, beside the requests.
    void answer(const QString& name, const QString& section, const QString& key, const QString& value) const
    {
        platform::WritePrivateProfileString(section, key, value, inFolder(name));
    }

    // Real path of the exchange folder, already mapped; inFolder builds every test path from it,
    // so it has to be set before any helper is used.
    QString folder;
};

TEST_F(EdiExchangeTest, CommandIsTheVerbAndTheIdentifierOfTheVersion)
{
    EXPECT_EQ(kvb::EdiCommand(QStringLiteral("HAB")), QStringLiteral("HAB+KVB-WIN/EDI-V1.40"));
    // The identifier is read from the settings at each call, so a change takes effect with the
    // next command.
    kvb::Settings().EdiAppId = QStringLiteral("DEMO");
    EXPECT_EQ(kvb::EdiCommand(QStringLiteral("VRTDEMERR2XML2009")), QStringLiteral("VRTDEMERR2XML2009+DEMO"));
}

TEST_F(EdiExchangeTest, OldFilesGoAndTheRequestReachesTheComponentAsWritten)
{
    // The old file already says EXERESULT=OK. Left in place, it could pass for the answer to the
    // new request.
    put(QStringLiteral("HAB.TXT"), "[EXE]\r\nEXERESULT=OK\r\n");
    put(QStringLiteral("HAB.XML"), "<HAB/>");
    // The third argument names further answer files, which Begin deletes along with the request
    // file.
    kvb::EdiExchange exchange(QStringLiteral("HAB"), QStringLiteral("HAB.TXT"), {QStringLiteral("HAB.XML")});
    exchange.Begin();
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("HAB.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("HAB.XML"))));

    exchange.request().Write(QStringLiteral("DEM"), QStringLiteral("USER"), QStringLiteral("DURAND"));
    // Taken before Run, because the component writes its answer into this same file. Its numbered
    // copy must match these bytes.
    const QByteArray written = bytes(QStringLiteral("HAB.TXT"));
    ASSERT_TRUE(exchange.Run()) << exchange.failure().toStdString();
    EXPECT_EQ(bytes(QStringLiteral("FAKEEDI-1-HAB.TXT")), written);
    EXPECT_EQ(exchange.request().Read(QStringLiteral("FAKEEDI"), QStringLiteral("RECEIVED")),
              QStringLiteral("HAB+KVB-WIN/EDI-V1.40"));
    EXPECT_EQ(exchange.failure(), QString());
}

TEST_F(EdiExchangeTest, AnEmptyOrDamagedAnswerIsAFailedExchange)
{
    const QString failed = QStringLiteral("L'échange avec le composant EDI a échoué : ");
    // Each failure text is the common beginning followed by a reason. A cut answer and a garbled
    // one share the same reason, while ERR passes on the text the component itself gave.
    const struct {
        const char* action;
        QString failure;
    } cases[] = {
        {"NOANSWER", failed + QStringLiteral("le composant n'a rendu aucune réponse.")},
        {"TRUNCATE", failed + QStringLiteral("la réponse du composant est incomplète ou illisible.")},
        {"GARBLE", failed + QStringLiteral("la réponse du composant est incomplète ou illisible.")},
        {"CRASH", failed + QStringLiteral("Le composant EDI s'est arrêté anormalement.")},
        {"ERR", failed + QStringLiteral("Certificat expiré")},
    };
    for (const auto& c : cases) {
        kvb::EdiExchange exchange(QStringLiteral("VRT"), QStringLiteral("VRT.TXT"));
        exchange.Begin();
        exchange.request().Write(QStringLiteral("FAKEEDI"), QStringLiteral("ACTION"), QLatin1String(c.action));
        // Written for all the cases but expected only in the failure of ERR; the others must give
        // their own reason in spite of it.
        exchange.request().Write(QStringLiteral("FAKEEDI"), QStringLiteral("EXEERR"), QStringLiteral("Certificat expiré"));
        EXPECT_FALSE(exchange.Run()) << c.action;
        EXPECT_EQ(exchange.failure(), c.failure) << c.action;
    }
}

TEST_F(EdiExchangeTest, RandomOrCutAnswersAreNeverTakenForSuccess)
{
    // Even seeds garble the answer and odd ones cut it. The request changes too: NOEDI runs from
    // 977 to 11724, so its length varies from three to five digits. The seed is printed with a
    // failed Run, which tells the pass that broke.
    for (int seed = 1; seed <= 12; ++seed) {
        kvb::EdiExchange exchange(QStringLiteral("AO"), QStringLiteral("AO.TXT"));
        exchange.Begin();
        exchange.request().Write(QStringLiteral("DEM"), QStringLiteral("NOEDI"), QString::number(seed * 977));
        answer(QStringLiteral("FAKE-AO.INI"), QStringLiteral("FAKEEDI"), QStringLiteral("ACTION"),
               seed % 2 == 0 ? QStringLiteral("GARBLE") : QStringLiteral("TRUNCATE"));
        answer(QStringLiteral("FAKE-AO.INI"), QStringLiteral("FAKEEDI"), QStringLiteral("SEED"), QString::number(seed));
        EXPECT_FALSE(exchange.Run()) << seed;
        EXPECT_FALSE(exchange.failure().isEmpty());
    }
}

TEST_F(EdiExchangeTest, ComponentThatCannotStartIsAFailedExchange)
{
    // The program parameter names a file that does not exist, so the failure is that of the launch
    // and not of an answer. Only the beginning of the message is compared.
    setProgramParam(QStringLiteral("EDI_PROG"), path(QStringLiteral("absent.exe")));
    kvb::EdiExchange exchange(QStringLiteral("HAB"), QStringLiteral("HAB.TXT"));
    exchange.Begin();
    exchange.request().Write(QStringLiteral("DEM"), QStringLiteral("USER"), QStringLiteral("DURAND"));
    EXPECT_FALSE(exchange.Run());
    EXPECT_TRUE(exchange.failure().startsWith(QStringLiteral("L'échange avec le composant EDI a échoué : le composant n'a pas pu être lancé")));
}

TEST_F(EdiExchangeTest, ScriptedAnswersAreUsedInTurnThenTheStandingOne)
{
    // The number in the name is the turn of that verb: the first HAB run takes FAKE-HAB-1.INI, the
    // second FAKE-HAB-2.INI, and the third falls back on FAKE-HAB.INI. The AO run in between does
    // not use up a HAB turn.
    answer(QStringLiteral("FAKE-HAB-1.INI"), QStringLiteral("HAB"), QStringLiteral("DROITS"), QStringLiteral("1"));
    answer(QStringLiteral("FAKE-HAB-2.INI"), QStringLiteral("FAKEEDI"), QStringLiteral("ACTION"), QStringLiteral("MSGERR"));
    answer(QStringLiteral("FAKE-HAB-2.INI"), QStringLiteral("FAKEEDI"), QStringLiteral("LIBMSG"), QStringLiteral("Mot de passe incorrect"));
    answer(QStringLiteral("FAKE-HAB.INI"), QStringLiteral("HAB"), QStringLiteral("DROITS"), QStringLiteral("3"));
    answer(QStringLiteral("FAKE-AO.INI"), QStringLiteral("AO"), QStringLiteral("ETAT"), QStringLiteral("4"));

    // The exchange is returned so that its answer can be read after the run. Runs of one verb
    // share a file, which Begin deletes, so an answer has to be read before the next run of that
    // verb.
    const auto run = [](const QString& verb) {
        kvb::EdiExchange exchange(verb, verb + QStringLiteral(".TXT"));
        exchange.Begin();
        exchange.request().Write(QStringLiteral("DEM"), QStringLiteral("VERBE"), verb);
        EXPECT_TRUE(exchange.Run()) << exchange.failure().toStdString();
        return exchange;
    };
    EXPECT_EQ(run(QStringLiteral("HAB")).request().Read(QStringLiteral("HAB"), QStringLiteral("DROITS")), QStringLiteral("1"));
    EXPECT_EQ(run(QStringLiteral("AO")).request().Read(QStringLiteral("AO"), QStringLiteral("ETAT")), QStringLiteral("4"));
    // An error message from the service is not a failed exchange: Run still returned true inside
    // the lambda, and the error is found in the message fields. DROITS is empty, so the 1 of the
    // first HAB run has not leaked into this answer.
    const kvb::EdiExchange second = run(QStringLiteral("HAB"));
    EXPECT_EQ(second.request().TypeMsg(), QStringLiteral("ERR"));
    EXPECT_EQ(second.request().LibMsg(), QStringLiteral("Mot de passe incorrect"));
    EXPECT_EQ(second.request().Read(QStringLiteral("HAB"), QStringLiteral("DROITS")), QString());
    EXPECT_EQ(run(QStringLiteral("HAB")).request().Read(QStringLiteral("HAB"), QStringLiteral("DROITS")), QStringLiteral("3"));
    // Unlike the scripted turns, the numbers of the copies count the runs of all verbs together,
    // so the second HAB run is number 3.
    for (const char* log : {"FAKEEDI-1-HAB.TXT", "FAKEEDI-2-AO.TXT", "FAKEEDI-3-HAB.TXT", "FAKEEDI-4-HAB.TXT"})
        EXPECT_TRUE(QFileInfo::exists(inFolder(QLatin1String(log)))) << log;
}

TEST_F(EdiExchangeTest, SideFilesGoBesideTheRequestIntoTheDestinationAndTheComponentFolder)
{
    put(QStringLiteral("ANSWER.XML"), "<AO><ETAT>4</ETAT></AO>");
    put(QStringLiteral("CONVERTI.TXT"), "[DDV]\r\nNB=1\r\n");
    put(QStringLiteral("PAYS.INI"), "[PAYS]\r\nBE=1\r\n");
    // Each entry is a source and a target separated by a bar. A bare target lands beside the
    // request, {VRTDEMDIR2TXT:DESTINATION} is replaced by that key of the request, and {COMPONENT}
    // by the folder of the component program. The second entry thus ends up as
    // DDV_TXT\12345_DDV.TXT under the exchange folder.
    answer(QStringLiteral("FAKE-VRTDEMDIR2TXT.INI"), QStringLiteral("FAKEFILES"), QStringLiteral("1"),
           QStringLiteral("ANSWER.XML|VRTDEMDIR2TXT.XML"));
    answer(QStringLiteral("FAKE-VRTDEMDIR2TXT.INI"), QStringLiteral("FAKEFILES"), QStringLiteral("2"),
           QStringLiteral("CONVERTI.TXT|{VRTDEMDIR2TXT:DESTINATION}\\12345_DDV.TXT"));
    answer(QStringLiteral("FAKE-VRTDEMDIR2TXT.INI"), QStringLiteral("FAKEFILES"), QStringLiteral("3"),
           QStringLiteral("PAYS.INI|{COMPONENT}\\WexEdiCdc.ini"));

    kvb::EdiExchange exchange(QStringLiteral("VRTDEMDIR2TXT"), QStringLiteral("VRTDEMDIR2TXT.TXT"));
    exchange.Begin();
    // Has to be written before Run, since the second side file takes its target from it. The test
    // does not create DDV_TXT itself.
    exchange.request().Write(QStringLiteral("VRTDEMDIR2TXT"), QStringLiteral("DESTINATION"),
                             kvb::EdiExchangeFolder() + QStringLiteral("DDV_TXT"));
    ASSERT_TRUE(exchange.Run()) << exchange.failure().toStdString();
    EXPECT_EQ(bytes(QStringLiteral("VRTDEMDIR2TXT.XML")), QByteArray("<AO><ETAT>4</ETAT></AO>"));
    EXPECT_EQ(bytes(QStringLiteral("DDV_TXT/12345_DDV.TXT")), QByteArray("[DDV]\r\nNB=1\r\n"));
    QFile ini(QFileInfo(component()).dir().filePath(QStringLiteral("WexEdiCdc.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[PAYS]\r\nBE=1\r\n"));
}

TEST_F(EdiExchangeTest, MykillDeletesTheFileItsRequestNames)
{
    // The drive is mapped twice, because the component is another process: SetDriveFolder serves
    // this one, and the DRIVES section of FAKEEDI.INI serves the component.
    platform::SetDriveFolder(QStringLiteral("X"), path(QStringLiteral("interop")));
    answer(QStringLiteral("FAKEEDI.INI"), QStringLiteral("DRIVES"), QStringLiteral("X"), path(QStringLiteral("interop")));
    makeFile(QStringLiteral("interop/DDV/12345_DDV.xml"), "<DDV/>");
    kvb::EdiExchange exchange(QStringLiteral("MYKILL"), QStringLiteral("MYKILL.TXT"));
    exchange.Begin();
    // This request is a bare path, not sections and keys, so it is written as plain text. It comes
    // after Begin, which would delete it.
    kvb::WriteFileText(QStringLiteral("X:\\DDV\\12345_DDV.xml"), exchange.request().path());
    exchange.Run();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("interop/DDV/12345_DDV.xml"))));
    QFile golden(QStringLiteral(KVBTEST_EDI_GOLDEN "/MYKILL.TXT"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Compared byte for byte with the reference file, so encoding and line ends count as well as
    // the path.
    EXPECT_EQ(bytes(QStringLiteral("FAKEEDI-1-MYKILL.TXT")), golden.readAll());
    platform::SetDriveFolder(QStringLiteral("X"), QString());
}

} // namespace
