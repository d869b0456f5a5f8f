// The software's attestation of conformity that the audit file attaches: the copy shipped in
// the data folder's "Anx\#DocPdf\", whose current name "index.txt" there may give.
#pragma once

#include <QString>

namespace kvb {

// The attestation's source: "Anx\#DocPdf\201509 Attestation de conformité 5.0" unless a line of
// "index.txt" holding "conformit" and an "=" from its tenth character names another file of that
// folder (the last such line wins). A name leading out of the folder is not taken.
QString AuditAttestationSource();

} // namespace kvb
