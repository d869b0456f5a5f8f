// Writing the bank details' trail: the RIBHISTO row keeping replaced details, and the "Saisi par"
// stamp with the RIB_REF and RIB_DATE taken from it. Shared by the account, party and directory saves.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// Adds a RIBHISTO row for the record num of table ("CPT", "INTERV", "TIERS") holding the details
// stored in record (read before it is changed), BQ_FORMAT included.
void AddRibHistoRow(const QString& table, qint32 num, const platform::db::Recordset& record);

// "<user reference> - Le <accounting date DD/MM/YYYY> - <clock time hh:mm:ss>".
QString NewBankStamp();

// When the record's BQ_SAISIE holds "Le": RIB_REF its first three characters, RIB_DATE the date
// and time after "Le".
void WriteRibRefAndDate(platform::db::Recordset record);

} // namespace kvb
