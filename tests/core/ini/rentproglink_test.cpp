/*
 * Checks the link with a separate rent program: finding its folder, exchanging state through a
 * shared GESTION.INI, and comparing accounting dates. kvb::LocateRentProg fills the RentProg
 * fields of the global kvb::Workstation(); the other functions rely on those fields and on the
 * fixture's services, which supply the prefs, the last entry number and the switches. Our state
 * goes to the [GESTION_TALVO] section, and the rent program's date is read from [GESTION_VARDO].
 * The G: and S: drives are folders under drives/ in the temporary tree.
 */
#include "core/ini/rentproglink.h"
#include "core/workstation/posts/workstation.h"
#include "tests/core/workstationfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::Pref;

class RentProgLinkTest : public kvbtest::WorkstationTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since path() below needs the tree it prepares. The CLIENT
        // folder must exist before GESTION.INI can be written in it.
        WorkstationTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("drives/G/Gestion/CLIENT"))));
    }

    // A rent program found at G:\Gestion\, exchanging through its CLIENT\ sub-folder.
    void linkRentProg(int clientSub = 1) const
    {
        // The workstation number becomes the suffix of the keys it writes: USER3 and USER_ECR3.
        kvb::Workstation().WorkstationNo = 3;
        kvb::Workstation().RentProgFolder = QStringLiteral("G:\\Gestion\\");
        kvb::Workstation().RentProgName = QStringLiteral("VARDO-WIN");
        kvb::Workstation().RentProgClientSub = clientSub;
    }

    QByteArray exchangeFile() const { return fileBytes(QStringLiteral("drives/G/Gestion/CLIENT/GESTION.INI")); }

    void setRentDate(const QString& date) const
    {
        // Plays the part of the rent program, which stores its date as yyyymmdd in its own
        // section.
        platform::WritePrivateProfileString(QStringLiteral("GESTION_VARDO"), QStringLiteral("DTCOMPTA"), date,
                                            path(QStringLiteral("drives/G/Gestion/CLIENT/GESTION.INI")));
    }
};

TEST_F(RentProgLinkTest, LocatedThroughTheDataFolderMarker)
{
    // The folder ends with one backslash whether or not the marker has it. A folder taken from the
    // marker sets clientSub to 0, the fallback sets it to 1. In the last case the name in the
    // marker is ignored because its folder is missing.
    const struct {
        const char* marker; // content of "WEX Gérance.TXT"
        const char* folder;
        const char* name;
        int clientSub;
    } cases[] = {
        {"[PARAM]\r\nPATH_EXPORT_GERANCE=X:\\Vardo\r\nNOM_LOGICIEL_DEPORTE=VARDO\r\n", "X:\\Vardo\\", "VARDO", 0},
        {"[PARAM]\r\nPATH_EXPORT_GERANCE=X:\\Vardo\\\r\n", "X:\\Vardo\\", "", 0},
        // Without the key: the server file of RERERERIZ.INI, none here.
        {"[PARAM]\r\nNOM_LOGICIEL_DEPORTE=VARDO\r\n", "", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        makeFile(QStringLiteral("data/WEX Gérance.TXT"), c.marker);
        // The same Workstation() serves every case, so the last one also shows that the folder and
        // name found before are cleared.
        kvb::LocateRentProg(kvb::Workstation());
        EXPECT_EQ(kvb::Workstation().RentProgFolder, QLatin1String(c.folder));
        EXPECT_EQ(kvb::Workstation().RentProgName, QLatin1String(c.name));
        EXPECT_EQ(kvb::Workstation().RentProgClientSub, c.clientSub);
    }
}

TEST_F(RentProgLinkTest, LocatedThroughTheAccountingServerFile)
{
    // The folder is the part before the "+", trimmed and ended with a backslash: " S:\Vardo
    // +S:\Compta" gives "S:\Vardo\". Without a "+" nothing is located, even when a path is there,
    // and the same goes for a missing server file or an empty key.
    const struct {
        const char* serverKey; // RERERERIZ.INI [LOCALISATION] SERVEUR_COMPTA
        const char* accounting; // [SERVEURS] @CPTA of the server file
        const char* folder;
        const char* name;
    } cases[] = {
        {"S:\\Serveurs.ini", " S:\\Vardo +S:\\Compta", "S:\\Vardo\\", "VARDO-WIN"},
        {"S:\\Serveurs.ini", "S:\\Vardo", "", ""},
        {"S:\\Absent.ini", "S:\\Vardo+x", "", ""},
        {"", "S:\\Vardo+x", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accounting);
        makeFile(QStringLiteral("drives/S/Serveurs.ini"),
                 QByteArray("[SERVEURS]\r\n@CPTA=") + c.accounting + "\r\n");
        makeFile(QStringLiteral("windows/RERERERIZ.INI"),
                 QByteArray("[LOCALISATION]\r\nSERVEUR_COMPTA=") + c.serverKey + "\r\n");
        kvb::LocateRentProg(kvb::Workstation());
        EXPECT_EQ(kvb::Workstation().RentProgFolder, QLatin1String(c.folder));
        EXPECT_EQ(kvb::Workstation().RentProgName, QLatin1String(c.name));
        EXPECT_EQ(kvb::Workstation().RentProgClientSub, 1);
    }
}

TEST_F(RentProgLinkTest, StateWrittenForTheRentProgram)
{
    linkRentProg();
    // Entries up to 118 are closed and the last one is 120, so 119 and 120 are still open and
    // ENCOURS is 1. Once the last number is 118 too, it falls to 0.
    services.prefs = {{Pref::DateComptable, QStringLiteral("15/03/2024")},
                      {Pref::NoEcrDerniereEcrCloturee, QStringLiteral("118")}};
    services.lastEntryNo = 120;
    kvb::WriteRentProgState();
    kvb::SetRentProgUserEcr(7);
    EXPECT_EQ(exchangeFile(), "[GESTION_TALVO]\r\nDTCOMPTA=20240315\r\nENCOURS=1\r\nUSER3=1\r\nUSER_ECR3=7\r\n");

    services.lastEntryNo = 118; // the daily closing took everything
    kvb::WriteRentProgState();
    // Resetting puts USER3 back to 0 and leaves USER_ECR3 at 7.
    kvb::ResetRentProgUser();
    EXPECT_EQ(exchangeFile(), "[GESTION_TALVO]\r\nDTCOMPTA=20240315\r\nENCOURS=0\r\nUSER3=0\r\nUSER_ECR3=7\r\n");
}

TEST_F(RentProgLinkTest, ExchangeFileBesideTheProgramWithoutClientSub)
{
    linkRentProg(0);
    // With clientSub at 0 the file sits in the program's folder itself, and nothing appears under
    // CLIENT.
    kvb::ResetRentProgUser();
    EXPECT_EQ(fileBytes(QStringLiteral("drives/G/Gestion/GESTION.INI")), "[GESTION_TALVO]\r\nUSER3=0\r\n");
    EXPECT_TRUE(exchangeFile().isEmpty());
}

TEST_F(RentProgLinkTest, NothingExchangedWhenTheLinkIsOff)
{
    const struct {
        const char* name;
        bool folderKnown, rentLinkOn, demo;
    } cases[] = {
        {"no folder", false, true, false},
        {"link off", true, false, false},
        {"demonstration database", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        linkRentProg();
        if (!c.folderKnown)
            kvb::Workstation().RentProgFolder.clear();
        services.rentLinkOn = c.rentLinkOn;
        services.demoDatabase = c.demo;
        // A date in 2099 is later than the one asked below, so the answer would be false if the
        // file were read.
        setRentDate(QStringLiteral("20990101"));
        const QByteArray before = exchangeFile();
        kvb::WriteRentProgState();
        kvb::SetRentProgUserEcr(2);
        EXPECT_EQ(exchangeFile(), before);
        // A filled string shows that the output argument is left untouched when the link is off.
        QString rentDate = QStringLiteral("unchanged");
        EXPECT_TRUE(kvb::IsAfterRentProgDate(QStringLiteral("01/01/2024"), rentDate));
        EXPECT_EQ(rentDate, QStringLiteral("unchanged"));
    }
}

TEST_F(RentProgLinkTest, DateAgainstTheRentProgramDate)
{
    linkRentProg();
    // The answer is false when the rent program's date is strictly later; the same day passes.
    // Dates are compared as dates: as text, "02/04/2024" would come before "20/03/2024". With no
    // date in the file the answer is true and the output stays empty.
    const struct {
        const char* rentDate; // [GESTION_VARDO] DTCOMPTA
        const char* date;
        bool after;
        const char* rentDateOut;
    } cases[] = {
        {"20240320", "15/03/2024", false, "20/03/2024"},
        {"20240320", "20/03/2024", true, "20/03/2024"},
        {"20240320", "02/04/2024", true, "20/03/2024"},
        {"20231231", "01/01/2024", true, "31/12/2023"},
        {"", "01/01/2024", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rentDate) + " " + c.date);
        setRentDate(QLatin1String(c.rentDate));
        QString rentDate;
        EXPECT_EQ(kvb::IsAfterRentProgDate(QLatin1String(c.date), rentDate), c.after);
        EXPECT_EQ(rentDate, QLatin1String(c.rentDateOut));
    }
}

TEST_F(RentProgLinkTest, LaterRentDateBlocksWithAMessage)
{
    linkRentProg();
    services.prefs = {{Pref::DateComptable, QStringLiteral("15/03/2024")}};
    setRentDate(QStringLiteral("20240320"));
    kvbtest::DialogScript dialogs;
    // The answer is queued before the call, which opens the message box itself.
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    EXPECT_FALSE(kvb::CheckRentProgDate());
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              QStringLiteral("Vous ne pouvez plus saisir à cette date comptable car VARDO-WIN est à la journée du 20/03/2024 !"));
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Changement de date"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbInformation);

    // The same day as the accounting date no longer blocks.
    setRentDate(QStringLiteral("20240315"));
    EXPECT_TRUE(kvb::CheckRentProgDate());
}

} // namespace
