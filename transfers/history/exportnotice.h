// "Exporter l'avis d'opéré..." of the EDI history for one transfer row: a transfer typed in the
// accounts has its notice saved where the user chooses; one that came from a request has its
// notice, or its error answer, written into the notices or error folder after a confirmation.
#pragma once

#include <QString>

namespace kvb {

// table and num: the transfer row as the search found it; caption: the export button's, the
// questions' title; deletedFilter: the search is on "Supprimé". True when a file was written.
bool ExportHistoryNotice(const QString& table, qint32 num, const QString& caption, bool deletedFilter);

} // namespace kvb
