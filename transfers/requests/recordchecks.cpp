/*
 * Decides whether a transfer request may be recorded by running its checks in a fixed order and
 * stopping at the first refusal. The outcome pairs the step that refused with its French message,
 * so the caller can tell the cases apart without reading the text. The date of effect is checked
 * for salary requests alone. A negative balance is not a refusal: the outcome stays Passed and
 * asks for a question first.
 */
#include "transfers/requests/recordchecks.h"

#include "core/amounts/exercicedate.h"

namespace kvb {

namespace {

bool isSalaryRequest(const QString& name)
{
    return name.toUpper().contains(QLatin1String("SALAIRES_"));
}

RecordCheckOutcome failed(RecordCheckStep step, const QString& message)
{
    return {step, message, false};
}

RecordCheckOutcome checkEffectDate(const RecordCheckInput& input)
{
    QString typed = input.effectDate.trimmed();
    if (typed.isEmpty())
        return failed(RecordCheckStep::EffectDate, QStringLiteral("La date d'effet est obligatoire pour un virement de salaires (au besoin, "
                                                                  "indiquer la date du jour)."));
    // IsDateInExercice works on a copy, and what is parsed is the copy as the call leaves it,
    // which must then read dd/MM/yyyy.
    QString completed = typed;
    const QDate date = IsDateInExercice(completed) ? QDate::fromString(completed, QStringLiteral("dd/MM/yyyy")) : QDate();
    if (!date.isValid())
        return failed(RecordCheckStep::EffectDate, QStringLiteral("Date invalide ! Saisir JJ/MM/AAAA."));
    // Both ends are allowed: with today on 10 March, 10 March and 19 April pass, 9 March and 20
    // April do not.
    if (date < input.today || date > input.today.addDays(40))
        return failed(RecordCheckStep::EffectDate, QStringLiteral("La date d'effet doit être supérieure ou égale à J et inférieure ou égale "
                                                                  "à J+40 ! (date calendaire)"));
    // Still reachable within the 40 days: a January date typed in December, while the accounting
    // date is in December.
    if (date.year() > input.accountingDate.year())
        return failed(RecordCheckStep::EffectDate, QStringLiteral("L'avis d'opéré sera AT jusqu'au ") + input.effectDate
                                                       + QStringLiteral(", ce qui empêcherait la clôture d'exercice avant cette date !"));
    return {};
}

} // namespace

RecordCheckOutcome CheckRequestBeforeRecording(const RecordCheckInput& input)
{
    if (isSalaryRequest(input.requestName)) {
        const RecordCheckOutcome date = checkEffectDate(input);
        if (date.step != RecordCheckStep::Passed)
            return date;
    }
    if (input.creditItem.trimmed().isEmpty())
        return failed(RecordCheckStep::CreditAccount, QStringLiteral("Vous devez sélectionner un compte à créditer."));
    if (input.creditItem.startsWith(QLatin1String("512")) && input.debitedBox.startsWith(QLatin1String("4110-")))
        return failed(RecordCheckStep::SwitchTo542, QStringLiteral("Incompatibilité de compte !"));
    if (input.requestName.toUpper().contains(QLatin1String("TELEACTES_")) && !input.officeFound)
        return failed(RecordCheckStep::LandOffice, UnknownLandOfficeMessage());
    RecordCheckOutcome passed;
    // A planned balance of exactly 0 asks nothing, and neither does an account outside class 4.
    passed.askBalance = input.plannedBalance < 0 && input.debitedBox.startsWith(QLatin1Char('4'));
    return passed;
}

QString UnknownLandOfficeMessage()
{
    return QStringLiteral("Le code SAGES du bureau d'hypothèques n'est pas valable !");
}

QString InsufficientBalanceQuestion(const QString& debitedBox)
{
    return QStringLiteral("Le solde du compte ") + debitedBox + QStringLiteral(" est insuffisant !\r\n\r\n")
           + QStringLiteral("Voulez-vous enregistrer le virement malgré tout ?");
}

QString RefusalText(const QString& reason)
{
    QString text = reason.trimmed();
    // An empty reason gets no full stop, which leaves the first sentence alone.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return QStringLiteral("Annulation de la demande de virement. ") + text;
}

} // namespace kvb
