// The checks a transfer request passes before it is recorded, in their order: the date of effect
// of a salary request, the account to credit, a client account paid from an office bank account,
// the land-registry office of a Télé@ctes request, then the balance warning. Nothing is written.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

struct RecordCheckInput {
    QString requestName;   // column "Demande"
    QString effectDate;    // the date-of-effect box as typed
    QString creditItem;    // the bank-account combo's text
    QString debitedBox;    // the debited-account box's text
    bool officeFound = false;
    double plannedBalance = 0; // "Solde prévu" of the debited account
    QDate today;
    QDate accountingDate;  // parameter 2
};

enum class RecordCheckStep {
    Passed,           // record (after the balance question when askBalance)
    EffectDate,       // message without icon; the focus back to the date box
    CreditAccount,    // the focus to the bank-account combo
    SwitchTo542,      // the combos switched to "542" and "HY -", then the message
    LandOffice,       // error icon, "Code SAGES erroné !"
};

struct RecordCheckOutcome {
    RecordCheckStep step = RecordCheckStep::Passed;
    QString message;
    bool askBalance = false; // the balance warning must be asked before recording
};

// The first check that fails, or Passed. The date typed is accepted through IsDateInExercice
// (dates compared as calendar days).
RecordCheckOutcome CheckRequestBeforeRecording(const RecordCheckInput& input);

// The balance warning's question.
QString InsufficientBalanceQuestion(const QString& debitedBox);

// "Le code SAGES du bureau d'hypothèques n'est pas valable !": the office a request pays is unknown.
QString UnknownLandOfficeMessage();

// The refusal's text from the reason typed: trimmed, a full stop added when missing.
QString RefusalText(const QString& reason);

} // namespace kvb
