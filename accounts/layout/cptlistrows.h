// How a row of the class list of the account window shows: its number text and its colour.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The row styles of the class list: "Positif" black, "bleu" navy, "clo" grey.
enum class CptListRowStyle { Positif, Bleu, Clo };

// The fields of a consignment account (class 4119) the list's colour depends on.
struct ConsignmentListFields {
    bool found = true; // the account is in the account table
    double nvDo = 0;
    QString cdcRef;    // JFC_PAYS
    platform::Variant migrationDate;
    platform::Variant consiCloture;
    int closaisie = 0;
};

// A consignment account not yet moved to the new deposit account shows navy while the move's period
// (parameter 364) is above 0; a closed consignment or an account no longer used grey whatever it.
// An account not found counts as neither moved nor closed.
CptListRowStyle ConsignmentListRowStyle(const ConsignmentListFields& fields, double newDoPeriod);

// Column 0: FCpt shows the number as stored, FCptG on six digits (a longer one keeps its last six).
QString CptListNumberText(const QString& ncpt, bool rentWindow);

} // namespace kvb
