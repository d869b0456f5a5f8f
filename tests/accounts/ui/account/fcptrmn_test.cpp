#include "accounts/bank/rmnrequest.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/parties/finterv.h"
#include "accounts/ui/parties/frmniban.h"
#include "accounts/ui/tabs/intervtab.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The confidential class's account asks the RMN service, answered by our stand-in of the EDI
// component: one office with a client account and a deposit account.
class IbanRequest : public kvbtest::AccountWindowsTest {
protected:
    void SetUp() override
    {
        kvbtest::AccountWindowsTest::SetUp();
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        kvb::ForgetEdiExchangeFolder();
        kvb::SetProgramIniPath(path(QStringLiteral("KVB.INI")));
        const QString component = path(QStringLiteral("wexedicdc%1.exe").arg(::getpid()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVBTEST_FAKE_EDI), component));
        kvb::WriteProgramParam(QStringLiteral("EDI_PROG"), component);
        kvb::CurrentUser().EDIRIB = 1;
        grantConfidential();
        db.Execute("UPDATE CPT SET LIB='ETUDE DUPONT', JFC_CODPOST='75001', JFC_VILLE='PARIS', JFC_ADRESSE='2 RUE BASSE' "
                   "WHERE NUM=?",
                   {confidential});
        const QString answers = platform::MapPath(kvb::EdiExchangeFolder()) + QStringLiteral("FAKERMN.INI");
        const auto answer = [&answers](const QString& section, const QString& key, const QString& value) {
            platform::WritePrivateProfileString(section, key, value, answers);
        };
        answer("OFFICE", "COUNT", "1");
        answer("OFFICE1", "CRPCEN", "12345");
        answer("OFFICE1", "CORPORATENAME", "ETUDE DUPONT");
        answer("OFFICE1", "LINE4", "1 RUE HAUTE");
        answer("OFFICE1", "LINE5", "BAT A");
        answer("OFFICE1", "POSTALCODE", "69001");
        answer("OFFICE1", "LOCALITY", "LYON");
        answer("OFFICE1", "COUNT", "2");
        answer("ACCOUNT1_1", "ACCOUNTTYPE", "OFFICE");
        answer("ACCOUNT1_1", "ACCOUNTLABEL", "DEPOTS DUPONT");
        answer("ACCOUNT1_2", "ACCOUNTTYPE", "CLIENT");
        answer("ACCOUNT1_2", "ACCOUNTBANKCODE", "40031");
        answer("ACCOUNT1_2", "ACCOUNTLABEL", "CLIENTS DUPONT");
        answer("ACCOUNT1_2", "ACCOUNTIBANDECOMPOSITION", "FR7640031000010000000012345");
        answer("ACCOUNT1_2", "ACCOUNTIBANBIC", "CDCGFRPPXXX");
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        kvb::SetProgramIniPath(QString());
        platform::ProgramFolders::setData(QString());
        kvbtest::AccountWindowsTest::TearDown();
    }

    kvb::FCpt& window4610()
    {
        EXPECT_EQ(kvb::OpenFicheCpt(confidential, 0, 1, false, false), 3);
        return window(3);
    }

    // In the dialog: the search with the account's title, then the second account of the office.
    static void chooseClientAccount()
    {
        kvbtest::WhenShownModal<kvb::FRmnIban>([](kvb::FRmnIban& dialog) {
            EXPECT_EQ(dialog.Text1[0].text(), "ETUDE DUPONT");
            dialog.Chercher_Click();
            ASSERT_EQ(dialog.MSFlexGrid1->rowCount(), 2);
            EXPECT_EQ(dialog.MSFlexGrid1->item(1, 0)->text(), "012345");
            ASSERT_EQ(dialog.MSFlexGrid2->rowCount(), 3) << "the accounts of the first office are listed";
            EXPECT_EQ(dialog.MSFlexGrid2->item(2, 1)->text(), "512 - CDC Office");
            dialog.MSFlexGrid2->setCurrentCell(2, 0);
            dialog.Enregistrer_Click();
        });
    }

    int parties(const QString& where)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM INTERV, CPTINTERV WHERE "
                                                      "CPTINTERV.NUMINTERV = INTERV.NUM AND CPTINTERV.NUMCPT = ? AND "
                                                      + where,
                                                      0, {confidential});
        const int n = int(rs.Value("N").number());
        rs.Close();
        return n;
    }
};

TEST_F(IbanRequest, TheChosenAccountBecomesAPartyAndItsAddressTheAccounts)
{
    kvb::FCpt& w = window4610();
    ASSERT_TRUE(w.Command7->isVisibleTo(&w)) << "the request belongs to the class 4610";
    chooseClientAccount();
    kvbtest::WhenShownModal<kvb::FInterv>([](kvb::FInterv& party) {
        EXPECT_EQ(party.Box("ADR1")->text(), "CLIENTS DUPONT") << "the party window opens filled";
        EXPECT_EQ(party.Combo1->currentText(), "CAV");
        party.Box("ADR3")->setText("1 RUE HAUTE - ESCALIER B");
        party.Command1->click();
    });
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Confirmez vous l'enregistrement des données de l'IBAN sélectionné?");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez vous également enregistrer l'adresse récupérée sur le service RMN");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'ancienne adresse renseignée sera supprimée.\r2 RUE BASSE\r75001 PARIS");
    w.Command7_Click();
    dialogs.VerifyAllUsed();

    EXPECT_EQ(parties("ADR1 = 'CLIENTS DUPONT' AND ADR2 = 'ETUDE DUPONT' AND BQ_TYPEIBAN = 'CAV' AND BQ_BANQUE = 'CDC' "
                      "AND BQ_IBAN = 'FR7640031000010000000012345' AND BQ_BIC = 'CDCGFRPPXXX' AND CP = '69001' "
                      "AND ADR3 = '1 RUE HAUTE - ESCALIER B'"),
              1);
    EXPECT_EQ(w.Frame7->Rows().size(), 1u) << "the parties list shows the new party";
    EXPECT_EQ(w.Text1Box("JFC_CODPOST")->text(), "69001");
    EXPECT_EQ(w.Text1Box("JFC_VILLE")->text(), "LYON");
    EXPECT_EQ(w.Text1Box("JFC_ADRESSE")->text(), "1 RUE HAUTE");
    EXPECT_EQ(w.Text1Box("JFC_COMPADR1")->text(), "BAT A");
    EXPECT_EQ(w.Modif, "*") << "the address waits for the account's save";
}

TEST_F(IbanRequest, ANoWritesNothingAndTheSameAddressAsksNothing)
{
    kvb::FCpt& w = window4610();
    chooseClientAccount();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Confirmez vous l'enregistrement");
        w.Command7_Click();
    }
    EXPECT_EQ(parties("1 = 1"), 0);

    w.Text1Box("JFC_CODPOST")->setText("69001 ");
    w.Text1Box("JFC_VILLE")->setText("lyon");
    w.Text1Box("JFC_ADRESSE")->setText("1 rue haute");
    w.Text1Box("JFC_COMPADR1")->setText("BAT A");
    chooseClientAccount();
    kvbtest::WhenShownModal<kvb::FInterv>([](kvb::FInterv& party) { party.Command2->click(); });
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Confirmez vous l'enregistrement");
        w.Command7_Click();
    }
    EXPECT_EQ(parties("1 = 1"), 0) << "a cancelled party window writes nothing";

    chooseClientAccount();
    kvbtest::WhenShownModal<kvb::FInterv>([](kvb::FInterv& party) { party.Command1->click(); });
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Confirmez vous l'enregistrement");
    w.Command7_Click();
    EXPECT_EQ(parties("BQ_TYPEIBAN = 'CAV'"), 1);
}

TEST_F(IbanRequest, AFailedRequestSaysWhyAndListsNothing)
{
    const QString script = platform::MapPath(kvb::EdiExchangeFolder()) + QStringLiteral("FAKEEDI.INI");
    platform::WritePrivateProfileString("FAKEEDI", "ACTION", "ERR", script);
    platform::WritePrivateProfileString("FAKEEDI", "EXEERR", "Service indisponible", script);
    kvb::FRmnIban dialog;
    dialog.Text1[1].setText("12345");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La requête RMN n'a pas aboutie. \r\nService indisponible");
    dialog.Chercher_Click();
    EXPECT_EQ(dialog.MSFlexGrid1->rowCount(), 1);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez effectuer une recherche pour sélectionner un compte.");
    dialog.Enregistrer_Click();
    EXPECT_EQ(dialog.command->text(), "ok");
    dialog.Unload();
}

TEST_F(IbanRequest, EnterInTheAccountTypeListSearchesAsTheBoxesDo)
{
    kvb::FRmnIban dialog;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le nom de l'étude ou le code CRPCEN doit obligatoirement être renseigné.");
    QTest::keyClick(dialog.Combo1, Qt::Key_Return);
    dialog.Unload();
}

} // namespace
