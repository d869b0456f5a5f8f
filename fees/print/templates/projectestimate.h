// The estimate of a fee project for its client: the letterhead and the client's address, a header
// box, the lines by rubric with their section totals, the legal mention of the tariff, the total
// and the provision wished, the notes, then on request the chart of the costs and, when the
// project holds fees, the fee agreement to be signed.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <functional>

namespace kvb {

// 1 when the project falls under the 2016 or 2020 tariff (the later decrees' texts), 0 under the
// 1978 decree.
int QuelBasDePage(const CanevasDocument& doc);

struct ProjectEstimateRequest {
    bool chart = false; // adds the chart page "VENTILATION DES FRAIS"
    // The article check asked before printing: true when the user wants to correct the lines,
    // and nothing is printed. None: no question.
    std::function<bool()> wantsCorrection;
};

// Into the job already open (a batch print draws many projects into one job): the dependent
// lines and the totals are computed again first. False when nothing was drawn (stopped by the
// article check, or no printable line).
bool DrawProjectEstimate(CanevasDocument& doc, const ProjectEstimateRequest& request);

// "Imprimer": the print dialog, a job of its own titled "Projet : " + the file name, sent out when
// a table page was drawn. False when nothing went out.
bool PrintProjectEstimate(CanevasDocument& doc, const ProjectEstimateRequest& request);

} // namespace kvb
