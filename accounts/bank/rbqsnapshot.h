// The inspection record of a bank journal's reconciliation: the stamp in RBQDTINSPECT (the
// inspection date and the last entry number at that date) and the snapshot in RBQINSPECT of the
// journal's lines still outstanding on that date, which the reconciliation later completes with
// their pointing dates.
#pragma once

#include <QString>

namespace kvb {

// The journal's stamp, "DD/MM/YYYY - DERN. ECR. : n"; "" when it was never inspected. The journal
// text is read as a number (0 when it is none).
QString GetDtInspectRbq(const QString& journal);

// Stamps the journal with the date ("DD/MM/YYYY") and rebuilds its snapshot from scratch, all in
// one transaction: the journal's RBQ lines dated up to the date, less those pointed in the
// reconciliation under way (RBQTMP, matched by voucher and entry number). A date that is not one
// raises, and nothing is written.
void SaveInspectionRbq(const QString& journal, const QString& date);

} // namespace kvb
