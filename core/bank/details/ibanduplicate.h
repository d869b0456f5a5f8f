// The same bank details on another record: an account, a party, a third party, or a
// land-registry or tax service of the reference database.
#pragma once

#include <QString>

namespace kvb {

// table: the record's own table ("CPT", "INTERV" or "TIERS"), num its NUM. Looks for the RIB
// (bank, branch, account, key) on the other records of CPT, INTERV (deleted parties left out)
// and TIERS, then for the IBAN among the services of the reference database. The message that
// names the first record found, "" when none holds them, when the office does not subscribe to
// the EDI service, or when both the key and the IBAN are empty. Errors of the database go to the
// caller.
QString FindIbanDuplicate(const QString& table, qint32 num, const QString& bank, const QString& branch,
                          const QString& account, const QString& key, const QString& iban);

} // namespace kvb
