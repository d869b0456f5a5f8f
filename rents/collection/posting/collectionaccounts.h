// The accounts a receipt is posted with, sought when the collection dialog is set up: the
// management-fee account, the insurance accounts (rents), the collected-VAT account of the month
// and the two CRPCEN accounts. A missing one keeps the dialog closed.
#pragma once

#include <QString>

#include <array>

namespace kvb::rents {

struct CollectionAccounts {
    QString sNcptHono;
    qint32 numCptHono = 0;
    std::array<qint32, 3> numCptAssu{}; // 0 where the parameter is blank
    QString sNcptTVA;
    qint32 numCptTVA = 0;
    qint32 numCptCRPCEN4 = 0;
    qint32 numCptCRPCEN6 = 0;
};

// The accounts of rent management (farm false) or of farm leases; the warning to show (titled
// "Compte inexistant") when one is missing, "" when all are there.
QString LoadCollectionAccounts(bool farm, CollectionAccounts& accounts);

} // namespace kvb::rents
