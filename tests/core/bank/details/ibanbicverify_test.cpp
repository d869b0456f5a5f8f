#include "core/bank/details/ibanbicverify.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/settings/globalsettings.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"

#include "tests/core/fakeedifixture.h"
#include "tests/support/dialogscript.h"

namespace {

class VerifyIbanBicTest : public kvbtest::FakeEdiTest {
protected:
    void SetUp() override
    {
        FakeEdiTest::SetUp();
        kvb::ResetGlobalSettings();
        kvb::Settings().EdiAppId = QStringLiteral("KVB-WIN/EDI-V1.40");
        folder = kvb::MakeEdiExchangeFolder(QDateTime(QDate(2026, 3, 9), QTime(8, 5, 1)));
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        kvb::ResetGlobalSettings();
        FakeEdiTest::TearDown();
    }

    // What the stand-in answers every request of the folder, the check's own file being rewritten.
    void standing(const QString& key, const QString& value) const
    {
        script(platform::MapPath(folder + QStringLiteral("FAKEEDI.INI")), key, value);
    }

    QString request(const QString& section, const QString& key) const
    {
        return platform::GetPrivateProfileString(section, key, QStringLiteral("?"),
                                                 platform::MapPath(folder + QStringLiteral("VERIFIBAN.TXT")));
    }

    QString folder;
};

TEST_F(VerifyIbanBicTest, ExchangeFolderIsTheOpeningsUnderEdiLog)
{
    EXPECT_TRUE(folder.endsWith(QStringLiteral("EDI-LOG\\TMP20260309080501\\")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/EDI-LOG/TMP20260309080501"))).isDir());
    EXPECT_EQ(kvb::EdiExchangeFolder(), folder);
}

TEST_F(VerifyIbanBicTest, ServiceAnswerGivesValidOrNotValid)
{
    const struct {
        const char* iban;
        const char* bic;
        int expected;
    } cases[] = {
        {"FR76 3000 1007 9412 3456 7890 185", "BDFE FRPP CCT", 1},
        {"FR76 3000 1007 9412 3456 7890 186", "BDFEFRPPCCT", 0}, // check digits wrong
        {"FR7630001007941234567890185", "BDFE", 0},              // BIC too short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::VerifyIbanBic(QLatin1String(c.iban), QLatin1String(c.bic)), c.expected) << c.iban;
        EXPECT_EQ(request(QStringLiteral("DEM"), QStringLiteral("IBAN")), QString::fromLatin1(c.iban).remove(u' '));
        EXPECT_EQ(request(QStringLiteral("DEM"), QStringLiteral("BIC")), QString::fromLatin1(c.bic).remove(u' '));
        EXPECT_EQ(request(QStringLiteral("DEM"), QStringLiteral("TITULAIRE")), QString());
        EXPECT_EQ(request(QStringLiteral("FAKEEDI"), QStringLiteral("RECEIVED")),
                  QStringLiteral("VERIFIBAN+KVB-WIN/EDI-V1.40"));
    }
}

TEST_F(VerifyIbanBicTest, ComponentFailureIsShownWithItsClass)
{
    standing(QStringLiteral("ACTION"), QStringLiteral("ERR"));
    standing(QStringLiteral("EXEERR"), QStringLiteral("Service IBAN indisponible"));
    standing(QStringLiteral("ERRCLASS"), QStringLiteral("RESEAU"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Service IBAN indisponible\r\n\r\nERR_CLASS : RESEAU"));

    EXPECT_EQ(kvb::VerifyIbanBic(QStringLiteral("FR7630001007941234567890185"), QStringLiteral("BDFEFRPPCCT")), -1);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Echec de la demande de vérification IBAN/BIC !"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbCritical);
}

TEST_F(VerifyIbanBicTest, ServiceErrorMessageIsShownWithItsNumber)
{
    standing(QStringLiteral("ACTION"), QStringLiteral("MSGERR"));
    standing(QStringLiteral("IDMSG"), QStringLiteral("47"));
    standing(QStringLiteral("LIBMSG"), QStringLiteral("Habilitation refusée"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("47 - Habilitation refusée !"));

    EXPECT_EQ(kvb::VerifyIbanBic(QStringLiteral("FR7630001007941234567890185"), QStringLiteral("BDFEFRPPCCT")), -1);
}

TEST_F(VerifyIbanBicTest, ComponentThatDiesIsAFailureNotAnOldAnswer)
{
    // An answer left by an earlier check must not be read as this one's.
    makeFile(QStringLiteral("data/EDI-LOG/TMP20260309080501/VERIFIBAN.TXT"),
             "[EXE]\r\nEXERESULT=OK\r\n[MSG]\r\nIDMSG=1\r\n");
    standing(QStringLiteral("ACTION"), QStringLiteral("CRASH"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("arrêté anormalement"));

    EXPECT_EQ(kvb::VerifyIbanBic(QStringLiteral("FR7630001007941234567890185"), QStringLiteral("BDFEFRPPCCT")), -1);
}

TEST_F(VerifyIbanBicTest, ComponentThatCannotStartIsReportedNotRaised)
{
    setProgramParam(QStringLiteral("EDI_PROG"), path(QStringLiteral("absent/wexedicdc")));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("ERR_CLASS : "));
    EXPECT_EQ(kvb::VerifyIbanBic(QStringLiteral("FR7630001007941234567890185"), QStringLiteral("BDFEFRPPCCT")), -1);
}

} // namespace
