// The typed dates of entries and accounts, completed from the accounting date, and the first day
// of the fiscal year.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// Completes a typed date with the accounting date (parameter 2) as reference: one to three digit
// groups, or six or eight digits read as DDMMYY or DDMMYYYY; the missing month or year comes
// from the accounting date. True, with text rewritten "DD/MM/YYYY", for a date of year 1100 or
// later; False leaves the text as typed. The fiscal year's bounds are not tested.
bool CompleteDateCompta(QString& text);

// The date of the latest-dated line numbered 1 (the opening entry); without one, the first of
// January of the accounting date's year.
QDate GetDebutExercice();

} // namespace kvb
