// The totals of a whole class shown under the account list, and the list's caption.
#pragma once

#include <QString>

namespace kvb {

// Each text is " " + the amount formatted, an empty sum counting as 0.
struct ClassTotalsTexts {
    QString cumDeb, cumCre, difCum; // debit and credit totals, credit less debit
    QString sldDeb, sldCre, difSld; // debit balances, credit balances (zero ones included), their difference
};

// The totals of the accounts of class classe (trimmed; empty for the general accounts).
ClassTotalsTexts ShowTotauxClasse(const QString& classe);

// "Comptes généraux - " (empty class) or "Comptes <class> - <label> - ", then count + " fiche(s)";
// empty when the class is not in the class table (the caption stays as it was).
QString ClassListCaption(const QString& classe, int count);

} // namespace kvb
