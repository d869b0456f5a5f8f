// The balance questions about one account or one entry line that many windows ask: the balance
// with the lines not yet in it (held EDI lines and lines typed in advance), the running balances
// stored with a line, what the linked consignment accounts still hold, and a line's pointing date.
// Amounts: credit positive, debit negative; a balance is CREDIT - DEBIT.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QString>

namespace kvb {

// What the balance labels show (ShowSoldesCpt): the balance, the pending balance and its
// tooltip; the pending label and its caption are shown exactly when the tooltip is not empty.
struct CptSoldesTexts {
    QString balance;  // " " + the balance, signed
    QString pending;  // " " + the pending balance, signed
    QString tooltip;  // "Solde = " + balance + " + Ecrit. SAS = ... + Ecrit. d'avance = ...", or ""
    bool pendingShown = false;
};

// The texts of the balance labels of account num whose balance is balance; advance lines count
// unless leaveOutAdvance.
CptSoldesTexts CptSoldes(qint32 num, double balance, bool leaveOutAdvance);

// The running balances stored with the current line of rs (journal and account, rounded); true
// when the line is in the other currency and the euro switch-over (parameter 153) is past 1.
bool SoldesLigneFromRow(const platform::db::Recordset& rs, double& jnlBalance, double& cptBalance);
// The same with the switch-over state read once by the caller (a reader of many lines).
bool SoldesLigneFromRow(const platform::db::Recordset& rs, double& jnlBalance, double& cptBalance, bool euroSwitched);
// Parameter 153 past 1: lines in the other currency are told apart.
bool EuroSwitchedOver();

// The same for line num of the open year; false and both 0 when the line does not exist. Tests alone: road missing: the entry windows read a line's stored balances from its row.
bool GetSoldesLigneEcr(qint32 num, double& jnlBalance, double& cptBalance);
// The same on the lines of the exercise shown by an account window (SetShownExerciseEcr).
bool GetSoldesLigneEcr2(qint32 num, double& jnlBalance, double& cptBalance);
// The ECR table (index NUM) of the exercise an account window shows; Nothing for the open year.
void SetShownExerciseEcr(const platform::db::Recordset& rs);

// The sum of the balances above 0 of the consignment accounts (class 4119) linked to account num
// by their title, or as co-owners of an indivision account, with their held lines and, when
// includeAdvance, their advance lines: above 0 when one of them is not settled.
double GetSolde4119Lies(qint32 num, bool includeAdvance);

// The pointing date "DD/MM/YYYY" of the line of that piece and date, "" when none.
QString GetDtPointage(const QString& piece, const QDate& date);

} // namespace kvb
