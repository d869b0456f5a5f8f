#include "closing/datechange/ifuannualreminder.h"

#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

const QString caption = QStringLiteral("Prélèvements sur intérêts et Déclarations IFU...");

class IfuAnnualReminder : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::InitOfficeFolders();
        QDir().mkpath(path("data/IFU"));
    }

    void set(const QString& key, const QString& value)
    {
        kvb::WriteIniKey("RCM2024", key, value, kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }
    QString get(const QString& key)
    {
        return kvb::ReadIniKey("RCM2024", key, "", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(IfuAnnualReminder, FromTheSecondOfJanuaryOncePerDateUntilTheFileIsProduced)
{
    kvb::RemindIfuAnnualDecl("01/01/2025", caption);
    EXPECT_TRUE(dialogs.Asked().isEmpty());

    dialogs.AnswerMsgBox(vbOK, "La déclaration dématérialisée TD-RCM de l'année 2024 doit être remise aux impôts pour le "
                               "15/02 au plus tard.\r\n\r\nDe même, la déclaration papier 2561 TER doit être envoyée à "
                               "chacun des bénéficiaires pour le 15/02 au plus tard.\r\n\r\nVeuillez réaliser cette "
                               "opération par le menu 'Impressions - Prélèvements sur intérêts et Déclarations IFU...' "
                               "depuis l'exercice antérieur 2024.");
    kvb::RemindIfuAnnualDecl("02/01/2025", caption);
    EXPECT_EQ(dialogs.Asked().last().title, "Déclarations TD-RCM de l'année 2024");
    EXPECT_EQ(dialogs.Asked().last().style, vbInformation);
    EXPECT_EQ(get("DATERAPPEL"), "20250102");
    kvb::RemindIfuAnnualDecl("02/01/2025", caption); // the same date: nothing more
    EXPECT_EQ(dialogs.Asked().size(), 1);
}

TEST_F(IfuAnnualReminder, OnceTheFileIsProducedItAsksWhetherItWasSentUntilYes)
{
    set("TD-RCM-DONE", "1");
    dialogs.AnswerMsgBox(vbNo, "De l'année 2024 a-t-elle bien été envoyée ?\r\n\r\nDe même, la déclaration papier 2561 "
                               "TER doit être envoyée");
    dialogs.AnswerMsgBox(vbOK, "Cette déclaration doit être transmise pour le 15/02 au plus tard.");
    kvb::RemindIfuAnnualDecl("03/02/2025", caption);
    EXPECT_EQ(dialogs.Asked().first().title, "Déclarations 2561 et 2561 TER de l'année 2024");
    EXPECT_EQ(dialogs.Asked().first().style, vbQuestion | vbYesNo | vbDefaultButton2);
    EXPECT_EQ(dialogs.Asked().last().title, "Déclarations 2561 2024");

    set("2561-NBENEF", "3");
    dialogs.AnswerMsgBox(vbYes, "La déclaration dématérialisée TD-RCM de l'année 2024 a-t-elle bien été envoyée ?");
    kvb::RemindIfuAnnualDecl("04/02/2025", caption);
    EXPECT_EQ(get("ALLDONE"), "1");
    kvb::RemindIfuAnnualDecl("05/02/2025", caption);
    EXPECT_EQ(dialogs.Asked().size(), 3);
}

TEST_F(IfuAnnualReminder, OfficesThatDoNotDeclareAreNeverReminded)
{
    kvb::WritePref(kvb::Pref::CodePostal, "98714");
    kvb::RemindIfuAnnualDecl("02/01/2025", caption);
    kvb::WritePref(kvb::Pref::CodePostal, "75001");
    kvb::WritePref(kvb::Pref::ImprimerEcritureAReporter, "1");
    kvb::RemindIfuAnnualDecl("02/01/2025", caption);
    kvb::WritePref(kvb::Pref::ImprimerEcritureAReporter, "0");
    kvb::RemindIfuAnnualDecl("02/01/2015", caption); // before the declarations of 2015
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

} // namespace
