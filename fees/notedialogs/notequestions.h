// The fee note's questions put through the question dialog: the Perval details of the deed
// (mode 35) and the shared emolument (mode 53).
#pragma once

#include <QString>

namespace kvb {

struct PervalDetails {
    QString noRep;
    QString date;
    QString desc;
};

// Edits the details; without a date yet, the note's number, deed date and object are proposed.
// True when confirmed (the details then hold the fields).
bool PervalModif(PervalDetails& details, const QString& noteNumber, const QString& deedDate, const QString& object);

// The texts of a shared emolument line.
struct SharedFeeTexts {
    QString nature;
    QString base;
    QString series;      // or the tariff reference under the 2016 and 2020 tariffs
    QString coefficient; // or the article number under the 2016 and 2020 tariffs
    QString percentage;
    QString fee; // the deed's fee, "" when zero
};

// Mode 53 of the question dialog on the deed date: tariff 0 the 1978 decree, 1 or 2 the later
// ones. True when confirmed, the texts then read back.
bool AskEmolPartage(int tariff, const QString& deedDate, SharedFeeTexts& texts);

} // namespace kvb
