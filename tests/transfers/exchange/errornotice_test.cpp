/*
 * Checks the error notices that answer a request: ErrorNoticeFor gives the code and text for a
 * state, and ErrorNotices::Write produces a file named after the request. SetUp maps drive X to a
 * test folder, points the preferences there and makes the fake component deliver REPORT.XML, so
 * the notice's content is that report whatever the state.
 */
#include "transfers/exchange/errornotice.h"

#include "tests/transfers/transfersdbfixture.h"

namespace {

class ErrorNoticeTest : public kvbtest::TransfersDbTest {
protected:
    // The base set-up comes first because path() and the exchange folder used here depend on it.
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::SetCurrentUserRef("ABC");
        platform::SetDriveFolder("X", path("interop"));
        kvb::WritePref(kvb::Pref(318), "X:\\DDV");
        kvb::WritePref(kvb::Pref(320), "X:\\ERR");
        QDir().mkpath(path("interop/ERR"));
        makeFile(QDir(path(QString())).relativeFilePath(exchange) + "/REPORT.XML", "<ERREUR>201</ERREUR>");
        platform::WritePrivateProfileString("FAKEFILES", "1", "REPORT.XML|VRTDEMERR.XML", inExchange("FAKE-VRTDEMERR2XML.INI"));
    }

    void TearDown() override
    {
        platform::SetDriveFolder("X", QString());
        TransfersDbTest::TearDown();
    }
};

TEST_F(ErrorNoticeTest, CodesByState)
{
    // An empty code means that the state has no notice. Only -1 uses the user's reference, and
    // only 99 passes on the message it was given.
    const struct {
        int state;
        const char* code;
        const char* text;
    } cases[] = {
        {-2, "202", "Demande supprimée par le logiciel car préparé depuis plus de 96h00."},
        {-1, "201", "Suppression opérée par ABC."},
        {99, "301", "ETAT=ERR IDMSG=2020"},
        {2, "", ""},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        const kvb::ErrorNoticeCode notice = kvb::ErrorNoticeFor(c.state, "ABC", "ETAT=ERR IDMSG=2020");
        EXPECT_EQ(notice.code, c.code);
        EXPECT_EQ(notice.text, c.text);
    }
}

TEST_F(ErrorNoticeTest, TheDeletionNoticeReachesTheRefusalsFolder)
{
    kvb::ErrorNotices notices(false);
    EXPECT_TRUE(notices.Write(-1, "ETUDE_452_DDV.xml", QString()));
    EXPECT_EQ(bytes(inExchange("FAKEEDI-1-VRTDEMERR2XML.TXT")), golden("VRTDEMERR.TXT"));
    EXPECT_EQ(bytes(path("interop/ERR/ETUDE_452_ERR.xml")), QByteArray("<ERREUR>201</ERREUR>"));

    EXPECT_FALSE(notices.Write(2, "ETUDE_452_DDV.xml", QString())); // no notice for a refusal
    EXPECT_FALSE(notices.Write(-1, "", QString()));                  // no request to answer
    kvb::Settings().InteropVersion = "2005";
    EXPECT_FALSE(notices.Write(-1, "ETUDE_452_DDV.xml", QString()));
    // The fake numbers its calls, so the absence of a second file shows that the three refused
    // writes stopped before reaching the component.
    EXPECT_FALSE(QFileInfo::exists(inExchange("FAKEEDI-2-VRTDEMERR2XML.TXT")));
}

TEST_F(ErrorNoticeTest, AFolderChosenByHandIsAskedUntilChosen)
{
    QDir().mkpath(path("usb"));
    kvb::ErrorNotices notices(true);
    // An empty answer stands for no folder chosen: Write fails, remembers nothing, and the next
    // call asks again.
    dialogs.AnswerFolder("", "Sélectionner le support ou le répertoire dans lequel enregistrer l'avis d'erreur :");
    EXPECT_FALSE(notices.Write(-1, "A_DDV.xml", QString()));
    dialogs.AnswerFolder(path("usb"));
    EXPECT_TRUE(notices.Write(99, "A_DDV.xml", "Refus"));
    EXPECT_TRUE(notices.Write(-2, "B_DDV.xml", QString())); // the folder is remembered
    EXPECT_EQ(bytes(path("usb/A_ERR.xml")), QByteArray("<ERREUR>201</ERREUR>"));
    EXPECT_TRUE(QFileInfo::exists(path("usb/B_ERR.xml")));
}

} // namespace
