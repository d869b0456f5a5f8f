// The receipt fields of the collection dialog: the accounts checked at set-up, the payment
// modes, the boxes checked by their Tag, the client account.
#include "rents/collection/receipt/receiptfields.h"
#include "tests/core/questionscript.h"
#include "tests/rents/ui/collection/collectionfixture.h"
#include "tests/support/dialogscript.h"

namespace kvbtest {
namespace {

class DRecuLFieldsTest : public DRecuLTest {
protected:
    void SetUp() override
    {
        DRecuLTest::SetUp();
        dialog = std::make_unique<kvb::DRecuL>();
        dialog->Load();
    }
    void TearDown() override
    {
        dialog->Unload();
        dialog.reset();
        DRecuLTest::TearDown();
    }

    std::unique_ptr<kvb::DRecuL> dialog;
};

TEST_F(DRecuLFieldsTest, AMissingAccountKeepsTheDialogClosed)
{
    const struct {
        const char* missing; // an account taken away
        int pref;
        const char* value;
        const char* message;
    } cases[] = {
        {"70610000", 0, "", "Le compte d'honoraires 70610000 n'existe pas !"},
        {"", 86, "61600000", "Le compte d'assurance 61600000 n'existe pas !"},
        {"", 93, "1", "Le(s) compte(s) d'assurance n'existe(nt) pas ou n'est (ne sont) pas défini(s) !"},
        {"44571001", 2, "15/07/2026", "Le compte 44571001 n'existe pas !"},
        {"", 30, "64599999", "Le compte CRPCEN 64599999 n'existe pas !"},
    };
    for (const auto& c : cases) {
        if (*c.missing)
            db.Execute("DELETE FROM CPT WHERE NCPT=?", {QString::fromLatin1(c.missing)});
        const QString before = c.pref != 0 ? kvb::ReadPref(kvb::Pref(c.pref)) : QString();
        if (c.pref != 0)
            kvb::WritePref(kvb::Pref(c.pref), c.value);
        {
            DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, c.message);
            EXPECT_EQ(dialog->init(1), 0) << c.message;
            ASSERT_EQ(dialogs.Asked().size(), 1u);
            EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Compte inexistant"));
        }
        if (c.pref != 0)
            kvb::WritePref(kvb::Pref(c.pref), before);
        if (*c.missing)
            addAccount("", c.missing, "COMPTE");
    }
    EXPECT_EQ(dialog->init(1), 1);
}

TEST_F(DRecuLFieldsTest, PaymentModesShowTheirFieldsAndJournal)
{
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "CP");
    kvb::WritePref(kvb::Pref(84), "BL");
    ASSERT_EQ(dialog->init(1), 1);
    EXPECT_EQ(dialog->Combo1->currentText(), "CHEQUE");
    EXPECT_EQ(dialog->Text1[3].text(), "CP");
    EXPECT_FALSE(dialog->Text1[5].isHidden());
    EXPECT_TRUE(dialog->Text1[14].isHidden());
    EXPECT_EQ(dialog->Frame1->title(), "RECU");

    dialog->Combo1->setCurrentIndex(2);
    EXPECT_EQ(dialog->Text1[3].text(), "BL");
    EXPECT_TRUE(dialog->Text1[5].isHidden());
    EXPECT_FALSE(dialog->Text1[6].isHidden());

    dialog->Text1[1].setText("100,00");
    dialog->Combo1->setCurrentIndex(4);
    EXPECT_EQ(dialog->Frame1->title(), "VIREMENT CLIENT");
    EXPECT_FALSE(dialog->Text1[14].isHidden());
    EXPECT_TRUE(dialog->PictAdr->isHidden());
    EXPECT_EQ(dialog->Text1[3].text(), "41");
    EXPECT_FALSE(dialog->Text1[3].isEnabled());
    EXPECT_EQ(dialog->Text1[1].text(), "100,00");

    dialog->Combo1->setCurrentIndex(5);
    EXPECT_TRUE(dialog->Text1[1].text().isEmpty());
    EXPECT_TRUE(dialog->Text1[1].isHidden());
    EXPECT_TRUE(dialog->Text1[2].isHidden());
    EXPECT_TRUE(dialog->Text1[3].isHidden());
}

TEST_F(DRecuLFieldsTest, BoxesCheckedByTheirTag)
{
    const qint32 cash = addAccount("", "53000000", "CAISSE");
    db.Execute("UPDATE CPT SET JL='CA' WHERE NUM=?", {cash});
    ASSERT_EQ(dialog->init(1), 1);
    dialog->lDernierRecu = 41;
    dialog->Text1[1].setText("100,00");
    const char* required = "Cette zone est obligatoire";
    const struct {
        int box;
        const char* typed;
        bool ok;
        const char* shown;
        const char* mes;
    } cases[] = {
        {2, "r*", true, "R0000042", ""},
        {2, "R5", true, "R0000005", ""},
        {2, "5", false, "5", "Le numéro de reçu doit commencer par 'R' !"},
        // A receipt without its number shows the address and the cheque details.
        {2, "R", true, "R", ""},
        {3, "CA", true, "CA", ""},
        {3, "", false, "", "Le journal est obligatoire !"},
        {4, "", false, "", required},
        {4, "BNP", true, "BNP", ""},
        {5, "12345678", true, "2345678", ""},
        {5, "ABC", false, "", required},
        {6, "3/2/2026", true, "03/02/2026", ""},
        {6, "31/02/2026", false, "", required},
        {15, "05", false, "05", "Le délai de reversement est un nombre de jours ne pouvant excéder 20 !"},
        {15, "21", false, "21", "Le délai de reversement est un nombre de jours ne pouvant excéder 20 !"},
        {15, "20", true, "20", ""},
        {15, "", true, "", ""},
    };
    for (const auto& c : cases) {
        dialog->Text1[c.box].setText(c.typed);
        QString mes;
        EXPECT_EQ(dialog->ValidControl(mes, dialog->Text1[c.box]), c.ok) << c.box << " " << c.typed;
        EXPECT_EQ(dialog->Text1[c.box].text(), QString::fromUtf8(c.shown)) << c.box << " " << c.typed;
        EXPECT_EQ(mes, QString::fromUtf8(c.mes)) << c.box << " " << c.typed;
    }
    // An unnumbered receipt of an amount needs the name of its address; the untouched mark stays.
    dialog->Text1[8].setText(QString(QChar(0x00A0)));
    QString name;
    EXPECT_FALSE(dialog->ValidControl(name, dialog->Text1[8]));
    EXPECT_EQ(name, "Le nom dans l'adresse est obligatoire");
    EXPECT_EQ(dialog->Text1[8].text(), QString(QChar(0x00A0)));
    // A numbered receipt has no address: the cheque details are emptied and not asked for.
    dialog->Text1[2].setText("R0000043");
    EXPECT_TRUE(dialog->PictAdr->isHidden());
    EXPECT_FALSE(dialog->Text1[5].isEnabled());
    EXPECT_TRUE(dialog->Text1[4].text().isEmpty());
    dialog->Text1[2].setText("R");
    // Without an amount, the cheque details may stay empty.
    dialog->Text1[1].clear();
    dialog->Text1[5].clear();
    QString mes;
    EXPECT_TRUE(dialog->ValidControl(mes, dialog->Text1[5]));
}

TEST_F(DRecuLFieldsTest, TheClientOfATransferFromAClientAccount)
{
    const qint32 general = addAccount("", "41417000", "VIREMENTS CLIENTS");
    addAccount("", "41100000", "CLIENTS");
    ASSERT_EQ(dialog->init(1), 1);
    dialog->Combo1->setCurrentIndex(4);
    EXPECT_FALSE(dialog->Command3[4].isEnabled());
    QString mes;
    dialog->Text1[14].setText("41417000 VIREMENTS");
    EXPECT_TRUE(dialog->ValidControl(mes, dialog->Text1[14]));
    EXPECT_EQ(dialog->Text1[14].text(), "41417000 VIREMENTS CLIENTS");
    EXPECT_EQ(dialog->gNumCLI, general);
    EXPECT_TRUE(dialog->Command3[4].isEnabled());

    dialog->Text1[14].setText("41100000");
    EXPECT_FALSE(dialog->ValidControl(mes, dialog->Text1[14]));
    EXPECT_EQ(mes, "Le client ne peut pas être un autre locataire, ni un compte général !");
    EXPECT_TRUE(dialog->Text1[14].text().isEmpty());
    EXPECT_EQ(dialog->gNumCLI, 0);
}

TEST_F(DRecuLFieldsTest, ANewTenantBringsItsAddressModeLeasesAndNotes)
{
    db.Execute("UPDATE CPT SET JFC_NOM='M. MARTIN', JFC_CODPOST='69001', JFC_VILLE='LYON', PROP_MODE=4, LOC_DELAI='5' WHERE NUM=?",
               {tenant});
    const qint32 lease = rentLease();
    db.Execute("UPDATE BAIL SET NOBAIL='00007', PARTCAF=150, ILIBCAF=1, MEMO2='Appeler avant' WHERE NUM=?", {lease});
    addItem(lease, "L06", "Loyer 06/2026", 500);
    kvb::WritePref(kvb::Pref(168), "1");
    ASSERT_EQ(dialog->init(1), 1);
    EXPECT_EQ(dialog->Text1[8].text(), QString(QChar(0x00A0)));
    QuestionScript questions;
    questions.Answer(19, 1, {{"Text1(34)", "Ne pas relancer"}});
    dialog->Text1[0].setText("4111-000002");
    QString mes;
    ASSERT_TRUE(dialog->ValidControl(mes, dialog->Text1[0]));
    EXPECT_EQ(questions.LastShown().caption, "Bail n° 00007 - 4111-000002 MARTIN PAUL");
    EXPECT_EQ(questions.LastShown().texts.value("Text1(34)"), "Appeler avant");
    EXPECT_EQ(db.OpenRecordset("SELECT MEMO2 FROM BAIL").Value("MEMO2").text(), "Ne pas relancer");
    EXPECT_EQ(dialog->Text1[8].text(), "M. MARTIN");
    EXPECT_EQ(dialog->Text1[12].text(), "69001 LYON");
    EXPECT_EQ(dialog->Text1[15].text(), "5");
    EXPECT_EQ(dialog->Combo1->currentText(), "CARTE BANCAIRE");
    ASSERT_EQ(dialog->Combo3->count(), 1);
    EXPECT_TRUE(dialog->Combo3->itemText(0).startsWith("00007 - "));
    // The housing allowance's share alone names its payer.
    dialog->Text1[1].setText("150");
    ASSERT_TRUE(dialog->ValidControl(mes, dialog->Text1[1]));
    EXPECT_EQ(dialog->Combo2->currentIndex(), 2);
}

TEST_F(DRecuLFieldsTest, TheDifferenceAndTheReminderLevelShowWhenThereIsOne)
{
    const qint32 lease = rentLease();
    db.Execute("UPDATE BAIL SET NIVEAURELANCE=2 WHERE NUM=?", {lease});
    addItem(lease, "L06", "Loyer 06/2026", 500);
    ASSERT_EQ(dialog->init(1), 1);
    EXPECT_TRUE(dialog->Label2->isHidden());
    EXPECT_TRUE(dialog->ComboNiv->isHidden());
    EXPECT_TRUE(dialog->lEuro->isHidden());
    QString mes;
    dialog->Text1[0].setText("4111-000002");
    ASSERT_TRUE(dialog->ValidControl(mes, dialog->Text1[0]));
    EXPECT_FALSE(dialog->ComboNiv->isHidden());
    EXPECT_EQ(dialog->ComboNiv->currentText(), "2");
    dialog->Text1[1].setText("100");
    ASSERT_TRUE(dialog->ValidControl(mes, dialog->Text1[1]));
    EXPECT_FALSE(dialog->Label2->isHidden());
    EXPECT_EQ(dialog->lSoldeImput->text(), "100,00");
}

} // namespace
} // namespace kvbtest
