#include "transfers/requests/recordchecks.h"

#include "tests/transfers/requests/requestsfixture.h"

namespace {

using kvb::RecordCheckStep;

class RecordChecksTest : public kvbtest::TransferRequestTest {
protected:
    void SetUp() override
    {
        TransferRequestTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/12/2026"));
    }

    // A request that passes every check, as the window shows it on 16/12/2026.
    static kvb::RecordCheckInput passing()
    {
        kvb::RecordCheckInput input;
        input.requestName = QStringLiteral("ACTE_1_DDV.xml");
        input.creditItem = QStringLiteral("54200000 - CDC OFFICE");
        input.debitedBox = QStringLiteral("4110-000123 DUPONT");
        input.officeFound = true;
        input.plannedBalance = 10;
        input.today = QDate(2026, 12, 16);
        input.accountingDate = QDate(2026, 12, 16);
        return input;
    }
};

TEST_F(RecordChecksTest, SalaryDatesAroundTodayAndTheYear)
{
    const QString range = QStringLiteral("La date d'effet doit être supérieure ou égale à J et inférieure ou égale à J+40 ! (date calendaire)");
    const struct {
        const char* date;
        RecordCheckStep step;
        QString message;
    } cases[] = {
        {"16/12/2026", RecordCheckStep::Passed, ""},
        {"31/12/2026", RecordCheckStep::Passed, ""},
        {"  ", RecordCheckStep::EffectDate,
         "La date d'effet est obligatoire pour un virement de salaires (au besoin, indiquer la date du jour)."},
        {"31/02/2026", RecordCheckStep::EffectDate, "Date invalide ! Saisir JJ/MM/AAAA."},
        {"abc", RecordCheckStep::EffectDate, "Date invalide ! Saisir JJ/MM/AAAA."},
        {"15/12/2026", RecordCheckStep::EffectDate, range},
        {"26/01/2027", RecordCheckStep::EffectDate, range}, // today + 41
        {"25/01/2027", RecordCheckStep::EffectDate,         // today + 40, next year
         "L'avis d'opéré sera AT jusqu'au 25/01/2027, ce qui empêcherait la clôture d'exercice avant cette date !"},
        {"02/01/2027", RecordCheckStep::EffectDate,
         "L'avis d'opéré sera AT jusqu'au 02/01/2027, ce qui empêcherait la clôture d'exercice avant cette date !"},
    };
    for (const auto& c : cases) {
        kvb::RecordCheckInput input = passing();
        input.requestName = QStringLiteral("SALAIRES_1_DDV.xml");
        input.effectDate = QString::fromLatin1(c.date);
        const kvb::RecordCheckOutcome outcome = kvb::CheckRequestBeforeRecording(input);
        EXPECT_EQ(outcome.step, c.step) << c.date;
        EXPECT_EQ(outcome.message, c.message) << c.date;
    }
    kvb::RecordCheckInput other = passing();
    other.effectDate.clear();
    EXPECT_EQ(kvb::CheckRequestBeforeRecording(other).step, RecordCheckStep::Passed) << "no date asked of other requests";
}

TEST_F(RecordChecksTest, ChecksInTheirOrder)
{
    const struct {
        const char* what;
        std::function<void(kvb::RecordCheckInput&)> change;
        RecordCheckStep step;
        const char* message;
        bool askBalance;
    } cases[] = {
        {"all good", [](kvb::RecordCheckInput&) {}, RecordCheckStep::Passed, "", false},
        {"no account to credit, bad office too",
         [](kvb::RecordCheckInput& i) {
             i.creditItem = QStringLiteral("  ");
             i.requestName = QStringLiteral("TELEACTES_1_DDV.xml");
             i.officeFound = false;
         },
         RecordCheckStep::CreditAccount, "Vous devez sélectionner un compte à créditer.", false},
        {"512 for a client account",
         [](kvb::RecordCheckInput& i) {
             i.creditItem = QStringLiteral("51210000 - BANQUE");
             i.requestName = QStringLiteral("TELEACTES_1_DDV.xml");
             i.officeFound = false;
         },
         RecordCheckStep::SwitchTo542, "Incompatibilité de compte !", false},
        {"512 for a general account", [](kvb::RecordCheckInput& i) {
             i.creditItem = QStringLiteral("51210000 - BANQUE");
             i.debitedBox = QStringLiteral("42100000 SALAIRES");
         },
         RecordCheckStep::Passed, "", false},
        {"Télé@ctes without its office",
         [](kvb::RecordCheckInput& i) {
             i.requestName = QStringLiteral("teleactes_1_DDV.xml");
             i.officeFound = false;
             i.plannedBalance = -5;
         },
         RecordCheckStep::LandOffice, "Le code SAGES du bureau d'hypothèques n'est pas valable !", false},
        {"other request without office", [](kvb::RecordCheckInput& i) { i.officeFound = false; }, RecordCheckStep::Passed, "", false},
        {"client short of money", [](kvb::RecordCheckInput& i) { i.plannedBalance = -0.01; }, RecordCheckStep::Passed, "", true},
        {"general account short of money",
         [](kvb::RecordCheckInput& i) {
             i.plannedBalance = -100;
             i.debitedBox = QStringLiteral("62200000 HONORAIRES");
         },
         RecordCheckStep::Passed, "", false},
    };
    for (const auto& c : cases) {
        kvb::RecordCheckInput input = passing();
        c.change(input);
        const kvb::RecordCheckOutcome outcome = kvb::CheckRequestBeforeRecording(input);
        EXPECT_EQ(outcome.step, c.step) << c.what;
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(outcome.askBalance, c.askBalance) << c.what;
    }
    EXPECT_EQ(kvb::InsufficientBalanceQuestion(QStringLiteral("4110-000123 DUPONT")),
              QStringLiteral("Le solde du compte 4110-000123 DUPONT est insuffisant !\r\n\r\nVoulez-vous enregistrer le virement malgré tout ?"));
}

TEST_F(RecordChecksTest, RefusalTexts)
{
    const char* const base = "Annulation de la demande de virement. ";
    for (const auto& [reason, text] : {std::pair{"", ""}, std::pair{"   ", ""}, std::pair{" Mauvais office ", "Mauvais office."},
                                       std::pair{"Doublon.", "Doublon."}, std::pair{"Voir l'étude...", "Voir l'étude..."}})
        EXPECT_EQ(kvb::RefusalText(QString::fromUtf8(reason)), QString::fromUtf8(base) + QString::fromUtf8(text)) << reason;
}

} // namespace
