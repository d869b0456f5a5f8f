// The lease record sheet ("Fiche de bail"): one page per rent lease with its parties, first lot,
// dates and terms, building, rent and tax, indexation, other charges and notes; and the driver
// that prints the sheet of one lease or of all leases into one job.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// Appends the sheet of rent lease num to the open job. page counts the job's numbered pages; a
// lease without lease, lot or building gives an empty page that takes no number.
void PrintFicheBail(qint32 num, qint16& page);

// The leases a sheet run prints and how each is drawn: rents use BAIL, TYPEDB=1 and PrintFicheBail.
struct LeaseSheetSource {
    QString table;     // BAIL or BAILFERM
    QString taxFilter; // the WHERE clause of the tax filter, e.g. "TYPEDB=1"
    std::function<void(qint32, qint16&)> sheet;
};
LeaseSheetSource RentLeaseSheets();

// PrintFichesBail: lease num (0 or less: every lease of the table in NOBAIL order, taxed ones only
// with taxedOnly) after the print dialog, with the progress window; a stopped run is not output.
void PrintFichesBail(qint32 num, bool taxedOnly, const LeaseSheetSource& source = RentLeaseSheets());

} // namespace kvb
