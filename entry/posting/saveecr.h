// The posting of the entry grid: every typed line becomes an ECR row, with everything that hangs
// on it (internal-transfer pairs, account totals, receipts, cheques, transfers, supplier-invoice
// schedule, fee shares, model use, consignation closing, indivision split, levies on the interest
// of a consignation closing), all in one database transaction; then, outside advance entry, the centralisation. A failure leaves the database as
// it was and the grid as typed.
#pragma once

#include "entry/posting/postingline.h"

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace kvb {

// A posting that cannot go on; the text is the French message for the user.
class PostingError : public std::runtime_error {
public:
    explicit PostingError(const QString& message);
    QString message() const;
};

struct SaveEcrResult {
    int lcrRows = 0;     // receipt and letter-cheque rows written
    qint32 noStart = 0;  // entry number of the first line
    qint32 noEnd = 0;    // entry number of the last line
    bool declined = false; // the user declined the day-type question: nothing written
    // The posting is committed but its centralisation failed: the lines wait, uncentralised, for
    // the next run.
    bool centralisationFailed = false;
};

// The internal-transfer account "58" followed by zeros.
QString TransitAccount();

// What a posting feature asks of SaveEcr beyond the grid.
struct SaveEcrOptions {
    // The day-type question; a feature that says itself what posting does to a simplified day
    // turns it off.
    bool askDayType = true;
    // The title of the day-type question: the caption of the window posting.
    QString windowCaption = QStringLiteral("Saisie des écritures");
    // The caller's own rows (counters, marks of what was posted), written inside the posting's
    // transaction after the entries: they commit with them, or nothing does.
    std::function<void()> alongside;
    // In advance entry, the window's caption marks the day simplified (true) or no more (false).
    std::function<void(bool simplified)> simplifiedCaption;
};

// SaveEcr. On success the grid holds no typed line and its typing line takes the next number;
// an error (database, PostingError) goes to the caller after the transaction was rolled back,
// the grid left as it was.
SaveEcrResult SaveEcr(PostingGrid& grid, const SaveEcrOptions& options = {});

} // namespace kvb
