// The year-end prints as one job, once the documents are chosen: the print dialog, the archive
// check, the PDF rule, then each chosen document appended with its bookmark, its page count in
// the delivery summary and, in the closing-archive mode, its entry in the archive's index and
// the delivery sheet at the end. The job goes out only when every document succeeded.
#pragma once

#include "closing/yearend/yearendrules.h"

#include <QString>
#include <functional>

namespace kvb {

// The account reports, appended to the open job without their dialogs; the windows' side gives
// them. accountType: 1 the general accounts, n the class n - 1. False when the user stopped.
struct YearEndReports {
    std::function<bool(int accountType, bool onePerPage)> ledger;
    std::function<bool(int accountType)> balance;
};

// The dialog's caption, which titles the job and the messages.
inline const QString YearEndPrintsTitle = QStringLiteral("Editions de clôture d'exercice");

// databasePath: the database the wizard opened on, whose name the stored statements carry.
// Returns the delivery summary of what was printed.
DeliverySummary RunYearEndPrints(const YearEndChoices& choices, const QString& databasePath,
                                 const YearEndReports& reports);

// The delivery sheet's five identical pages, appended to the open job.
void PrintDeliverySheet(const DeliverySummary& summary, const QDate& today);

} // namespace kvb
