// The address a project carries ("ADR1" to "ADR4", "CP", "LOC") and its VAT rate ("TXTVA"), which
// "Partir d'un projet..." offers to the new note (Command8_Click).
#pragma once

#include "fees/template/feetemplatefile.h"

#include <QString>
#include <QStringList>

namespace kvb {

struct FeeProjectAddress {
    QStringList lines = {QString(), QString(), QString(), QString()}; // ADR1 to ADR4
    QString postcode, town;
    int vatRateIndex = -1; // TXTVA, -1 when absent
    bool any = false;      // one of the six address values is not blank
};

FeeProjectAddress ReadProjectAddress(const FeeTemplateFile& file);

// "Reprise de l'adresse": asked when the project's address differs from the note's.
QString ProjectAddressQuestion(const QString& projectAddress);

// "Confirmation de la date": asked for a project's deed date when parameter 248 is not 0.
QString ProjectDateQuestion(const QString& deedDate);

} // namespace kvb
