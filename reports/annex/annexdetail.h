// The detail listing "Ventilation des rubriques" that follows a document computed in detail
// mode: every derived variable expanded down to the accounts it adds up (with the signs they
// carry in it), then, for each value the document's pages marked, its accounts and their total.
#pragma once

#include "reports/annex/annexterms.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kvb {

// The rows with each derived statement's row replaced by the account rows of every variable its
// expression adds up, derived ones expanded in turn; a subtracted variable's rows change sign.
// step(done, count) is told before each derived row; its false stops the expansion, which then
// answers nothing (the rows as they stood are in stoppedAt when given).
std::optional<QList<AnnexDetailRow>> AnnexExpandedDetail(const QList<AnnexDetailRow>& rows,
                                                         const std::function<bool(int done, int count)>& step = {},
                                                         QList<AnnexDetailRow>* stoppedAt = nullptr);

struct AnnexListingLine {
    QString account;
    double amount = 0;
};

// A variable's accounts in text order, the rows of one text summed; sums under 0.01 left out.
QList<AnnexListingLine> AnnexListingOf(const QList<AnnexDetailRow>& rows, int variable);

// Prints the listing of the marked values into the open job, subtitled with the document's title.
// False when the progress window's stop was asked.
bool PrintAnnexDetailListing(const QString& documentTitle);

} // namespace kvb
