// LettreReleveFerm: the invoicing statement of one farm owner or tenant for an invoicing date:
// lease by lease what was invoiced, split into farm rent, housing rent, consolidation and
// drainage charges, land tax, fees and advances, with the total; optionally a second page with
// every lease's invoice lines. Merged under the office letterhead into the caller's work file.
#pragma once

#include "farm/letters/farmleaseletter.h"

#include <QString>
#include <QtGlobal>

namespace kvb {

enum class FarmStatementFilter { All = 1, Collected = 2, NotCollected = 3 };

struct FarmStatementRequest {
    qint32 account = 0;        // CPT.NUM; class "4114" gets the owner's statement
    QString date;              // "DD/MM/YYYY", or "MM/YYYY" for a month
    bool withDetail = false;   // the second page
    FarmStatementFilter filter = FarmStatementFilter::All;
    QString outputPath;        // native path of the work file
};

// written: at least one lease was invoiced for the date and the letter is in the work file; fault:
// the French message naming a template or letterhead that could not be read (no letter then).
FarmLeaseLetterResult LettreReleveFerm(const FarmStatementRequest& request);

} // namespace kvb
