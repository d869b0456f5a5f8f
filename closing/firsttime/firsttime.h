// The first time of the accounting control: the last closed day, the mail fields' checks and the
// PDF's name on the desktop.
#pragma once

#include <QString>

namespace kvb {

// The date of the last daily closing (DD/MM/YYYY); empty when none was ever made.
QString LastClosedDay();

// The checks of the mail fields by their tag ("EMAIL", "OBJET", "MESSAGE"): the text is trimmed
// in place; false with the message when refused.
bool CheckFirstTimeMailField(const QString& tag, QString& text, QString& message);

// "ARRETE AU 15-03-2012.PDF" for the accounting date 15/03/2012.
QString FirstTimePdfName(const QString& accountingDate);

} // namespace kvb
