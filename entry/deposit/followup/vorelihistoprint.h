// The printed history of the follow-up: the rows of a history query as its window shows them,
// with the balance total and the number of rows printed.
#pragma once

#include "entry/deposit/followup/vorelihistoquery.h"

namespace kvb {

struct VoreliHistoPrintRequest {
    VoreliHistoQuery query;
    // With the print dialog and a job of its own; without, into the caller's open job.
    bool withDialog = true;
    QString title, subtitle;
    int mode = vorelihistomode::Dormant;
    bool byAccount = false;
};

// Nothing when the query has no row or the dialog is cancelled.
void PrintVoreliHisto(const VoreliHistoPrintRequest& request);

} // namespace kvb
