#include "transfers/validation/validationconfirm.h"

#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class ValidationConfirmTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::Settings().EdiAppId = QStringLiteral("REAL");
        kvb::Settings().EdiVersion = QStringLiteral("9.2");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        addTransfer(TransferRow{.noEcr = 800001, .noEdi = 7, .mt = 1500});
        request.noEcr = 800001;
        request.amount = 1500;
        request.type = 8;
        request.effectiveDate = QStringLiteral("16/03/2026");
        host.vgmLimit = 50000;
        host.cdcDate = [this] { return cdcDate; };
        host.askDate = [this](const QString& caption, const QString&, const QString& proposed) -> std::optional<QString> {
            asked << caption + u' ' + proposed;
            if (typed.isEmpty())
                return std::nullopt;
            return typed.takeFirst();
        };
        host.askAdvanceDate = [this](QString& date) {
            proposedAdvance = date;
            if (advanceAnswer.isEmpty())
                return false;
            date = advanceAnswer;
            return true;
        };
    }

    QString effect()
    {
        return platform::DateOfSerial(platform::CDate(value("SELECT DTEFFET FROM VIREMENTS WHERE NOEDI=7")).dateSerial())
            .toString("dd/MM/yyyy");
    }

    kvb::ValidationConfirmation confirmation;
    kvb::ValidationRequest request;
    kvb::ValidationConfirmHost host;
    QString cdcDate = QStringLiteral("16/03/2026");
    QStringList typed;
    QStringList asked;
    QString advanceAnswer;
    QString proposedAdvance;
};

TEST_F(ValidationConfirmTest, RefusalsBeforeTheDates)
{
    const struct {
        bool simplified;
        bool urgent;
        const char* effect;
        QTime time;
        double amount;
        QStringList messages;
    } cases[] = {
        {true, false, "16/03/2026", QTime(10, 0), 1500,
         {"Ce virement ne peut pas être validé par la procédure simplifiée car il dépasse le montant maximum fixé dans les "
          "paramètres à 1 000,00 EUR !"}},
        {false, false, "", QTime(10, 0), 1500, {"La date d'effet saisie n'est pas correcte."}},
        {false, true, "16/03/2026", QTime(23, 30), 1500,
         {"Il n'est plus possible de valider un virement urgent en raison de la plage horaire !\r\n\r\nDécochez la case "
          "'Virement urgent' afin de pouvoir valider comme virement non-urgent..."}},
        {false, true, "16/03/2026", QTime(23, 30), 60000,
         {"Il n'est plus possible de valider un virement urgent en raison de la plage horaire !\r\n\r\nDécochez la case "
          "'Virement urgent' afin de pouvoir valider comme virement non-urgent...",
          "Le montant maximum d'un virement urgent est de 50 000,00 euros !\r\n\r\nDécochez la case 'Virement urgent' afin "
          "de pouvoir valider comme virement VGM..."}},
    };
    kvb::WritePref(static_cast<kvb::Pref>(258), "1000");
    for (const auto& c : cases) {
        const qsizetype before = dialogs.Asked().size();
        host.simplified = c.simplified;
        request.urgent = c.urgent;
        request.effectiveDate = QString::fromLatin1(c.effect);
        request.amount = c.amount;
        now = QDateTime(QDate(2026, 3, 16), c.time);
        for (int i = 0; i < c.messages.size(); ++i)
            dialogs.AnswerMsgBox(vbOK);
        EXPECT_FALSE(confirmation.Confirm(request, host)) << c.messages.first().toStdString();
        QStringList shown;
        for (qsizetype i = before; i < dialogs.Asked().size(); ++i)
            shown << dialogs.Asked().at(i).prompt;
        EXPECT_EQ(shown.join('|').toStdString(), c.messages.join('|').toStdString());
    }
}

TEST_F(ValidationConfirmTest, AVgmTransferPastTheCutOffTakesANewEffectiveDate)
{
    request.type = 10;
    now = QDateTime(QDate(2026, 3, 16), QTime(23, 15));
    typed = QStringList{"14/03/2026", "30/04/2026", "17/03/2026"};
    dialogs.AnswerMsgBox(vbOK, "Il n'est plus possible de valider un virement VGM en raison de la plage horaire !");
    dialogs.AnswerMsgBox(vbOK, "La date d'effet ne peut être inférieure à la date calendaire !");
    dialogs.AnswerMsgBox(vbOK, "La date d'effet doit être supérieure à J et inférieure ou égale à J+40 ! (date calendaire)");
    dialogs.AnswerMsgBox(vbYes, "Voulez-vous valider ce virement en date comptable du 16/03/2026 ?");
    request.askAccountingDate = true;
    EXPECT_TRUE(confirmation.Confirm(request, host));
    EXPECT_EQ(asked.first(), "Virement VGM 17/03/2026");
    EXPECT_EQ(request.effectiveDate, "17/03/2026");
    EXPECT_EQ(effect(), "17/03/2026");
    EXPECT_EQ(dialogs.Asked().last().title, "Validation CDCNet-EDI");

    // Cancelled, the validation is refused.
    request.effectiveDate = QStringLiteral("16/03/2026");
    dialogs.AnswerMsgBox(vbOK, "Il n'est plus possible de valider un virement VGM");
    EXPECT_FALSE(confirmation.Confirm(request, host));
    EXPECT_EQ(request.effectiveDate, "16/03/2026");
}

TEST_F(ValidationConfirmTest, TheAccountingDateAgainstToday)
{
    // Today after the accounting date: the transfer is validated in advance, at today's date only.
    now = QDateTime(QDate(2026, 3, 17), QTime(9, 0));
    request.effectiveDate = QStringLiteral("17/03/2026");
    advanceAnswer = QStringLiteral("18/03/2026");
    dialogs.AnswerMsgBox(vbOK, "Il n'est pas permis de valider un virement en date du 17/03/2026 alors que la date de saisie "
                               "d'avance est le 18/03/2026 !");
    EXPECT_FALSE(confirmation.Confirm(request, host));
    EXPECT_EQ(proposedAdvance, "17/03/2026") << "the day after the accounting date";
    confirmation.Reset();
    advanceAnswer = QStringLiteral("17/03/2026");
    request.askAccountingDate = true;
    EXPECT_TRUE(confirmation.Confirm(request, host)) << "no accounting-date question in advance";
    EXPECT_TRUE(confirmation.AdvanceOn());
    EXPECT_EQ(confirmation.AdvanceDate(), QDate(2026, 3, 17));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateSaisieDAvance), "17/03/2026");
    // The advance date holds for the series.
    advanceAnswer.clear();
    EXPECT_TRUE(confirmation.Confirm(request, host));

    // Today before the accounting date: refused.
    confirmation.Reset();
    now = QDateTime(QDate(2026, 3, 15), QTime(9, 0));
    request.effectiveDate = QStringLiteral("15/03/2026");
    dialogs.AnswerMsgBox(vbOK, "Il n'est pas permis de valider un virement en date du 15/03/2026 alors que la date comptable "
                               "est le 16/03/2026 !");
    EXPECT_FALSE(confirmation.Confirm(request, host));
    EXPECT_EQ(dialogs.Asked().last().title, "Date invalide");

    // On the accounting date, the question's No refuses.
    now = QDateTime(QDate(2026, 3, 16), QTime(9, 0));
    dialogs.AnswerMsgBox(vbNo, "Voulez-vous valider ce virement en date comptable du 16/03/2026 ?");
    EXPECT_FALSE(confirmation.Confirm(request, host));
}

} // namespace
