// The mortgage registries a fee note may name and its VAT month, as the header's combos offer them.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The general accounts 44220000 to 44229999 other than parameter 209's, in account order, each as
// its last four digits, " - " and its title without dots and without the word beginning "HYP".
QStringList FeeMortgageRegistries();
// A project's: the same accounts whatever their type, each titled from its "HYPO" on and past the
// first blank ("CONSERVATION DES HYPOTHEQUES DE NANTES" gives "DE NANTES").
QStringList ProjectMortgageRegistries();

// The entry to select: the one whose first four characters are parameter 216, else the first; -1
// for an empty list.
int FeeDefaultRegistry(const QStringList& registries);

// The entry of a stored note's code (left-padded with "0" to four digits); -1 when none.
int FeeRegistryOf(const QStringList& registries, const QString& code);
// What the combo shows for a code none of the registries has.
QString FeeUnknownRegistry(const QString& code);

// The VAT rate list: normal, reduced (TVAR at the accounting date, in percent), zero.
QStringList FeeVatRates();

// The VAT month: 1 odd, 0 even, from the deed date when parameter 51 is 0, from the accounting
// date when it is 1; -1 when it is not to change (any other rule, or no date to read).
int FeeVatMonth(const QString& deedDate);
// The "Mois TVA" choices of the note and of the project: "0 - Pair", "1 - Impair".
const QStringList& MoisTvaItems();

} // namespace kvb
