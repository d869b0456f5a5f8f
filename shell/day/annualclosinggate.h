// The checks of "Utilitaires" ▸ "Clôture d'exercice...", in their order, before the reopening-date
// dialog and the wizard. The first that fails tells the user why (titled "Impossible", "Interdit"
// or with the item's caption) and decides what follows.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

enum class AnnualClosingGate {
    Refused,       // a check said no
    DailyClosing,  // entries since the last daily closing: the daily closing starts
    SimplifiedDay, // the last closed day was simplified: its own check decides
    AskReopening,  // from 20/12 to 30/12: the reopening-date dialog asks first
    Wizard,        // the wizard opens
};

struct AnnualClosingGateResult {
    AnnualClosingGate gate = AnnualClosingGate::Refused;
    QDate simplifiedDay; // the last closed day, for SimplifiedDay
};

// The current user may run the annual closing: the accounting right and the profile's (whose
// refusal is said).
bool UserMayCloseYear();

// draftPath: this workstation's entry draft, whose advance-entry draft must be empty.
AnnualClosingGateResult CheckAnnualClosingEntry(const QString& itemCaption, const QString& draftPath);

// The checks of "Utilitaires" ▸ "Basculement FRF -> EUR": Refused, DailyClosing, or Wizard when the
// switch-over window may open (also while entries wait for the daily closing of a switch-over
// under way). Advance cheques are deleted when the office does not use the cheque deposit.
AnnualClosingGate CheckSwitchOverEntry(const QString& itemCaption, const QString& draftPath);

// The checks of "Impressions" ▸ "Déclaration d'activité professionnelle...": no EDI transfer held
// for validation, no invoiced fee left to carry. False (said, titled itemCaption) when one fails.
bool CheckActivityDeclarationEntry(const QString& itemCaption);

} // namespace kvb
