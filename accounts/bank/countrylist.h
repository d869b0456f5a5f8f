// The country list of the bank details: entries made of a country's name, a blank and its two-letter
// code in brackets ("FRANCE [FR]"), as the EDI component lists them.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The first entry whose code in brackets begins, ignoring case, with the first two characters of
// text (fewer when it is shorter); -1 when none does or text is empty.
int CountryIndexForCode(const QStringList& entries, const QString& text);

// The first entry beginning, ignoring case, with the typed text; -1 when none does.
int CountryIndexForName(const QStringList& entries, const QString& typed);

// The entry a party's country box points to while it is typed: after a "[", the entry whose code
// is the two characters that follow; without one, a text of one or two characters is taken as the
// beginning of a code. -1 otherwise.
int CountryIndexForTyped(const QStringList& entries, const QString& typed);

// The entry a bank country box holding nothing snaps to.
QString DefaultBankCountry();

} // namespace kvb
