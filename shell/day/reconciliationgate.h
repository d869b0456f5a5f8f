// What the accounting menu decides before the bank reconciliation and the land-registry pointing
// windows open: the rights, whether the loading is limited, the reconciliation's plan
// (reconciliation/choice) and the texts the user is shown. The windows themselves take these
// answers; nothing here draws or locks.
#pragma once

#include "reconciliation/choice/reconciliationplan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {


// Both pointing windows need the reconciliation right (COMPTA1) of the current user; without it
// the refusal is shown ("Interdit") and the answer is false.
bool CheckReconciliationRight();
bool CheckLandRegistryRight();

// Cheque letters or receipts left to print, or transfer slips left to print or validate: the
// loading stops at the last entry already loaded (parameter 5) and the table is not rebuilt.
bool ReconciliationLimitedToLoadedEntry(bool lettersOrReceiptsLeft, bool slipsLeft);

// A CDC journal (bank code 40031) of an office subscribing to CDCNet-EDI gets "Relevé EDI".
bool ReconciliationShowsEdiStatement(const QString& bankCode, bool ediSubscriber);

// Shown once the window is open, when the loading was limited by pending prints.
QString ReconciliationLimitedNotice(qint32 lastLoadedEntry);

// The chooser left without a journal: the journals whose limit date is imposed (one "- JL LIB"
// line each) that must be pointed for the statements of parameter 411; "" when none.
QString JournalsToPointNotice(const QStringList& journals, const QString& statementsDate);

// The land-registry dialog's answer turned into what the pointing window is given.
struct LandRegistryChoice {
    QString endDate;      // sDateFIN: the typed end date, "" when it is not a date
    QString account;      // lCpt: the first 8 characters of the chosen entry
    QString realCaption;  // Label1(4)
};
LandRegistryChoice ChooseLandRegistry(const QString& endDateText, const QString& chosenEntry,
                                      const QString& realDateText);

QString LandRegistryNoAccountMessage();
QString ModuleInUseMessage();

} // namespace kvb
