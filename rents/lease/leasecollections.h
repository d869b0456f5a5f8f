// The year view of what a tenant owed and paid on a lease ("Encaissements"), month by month and
// split into rent, taxes and charges, from the current call lines, the receipt rows kept from
// earlier calls and the tenant's entries. It writes nothing.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kvb {

// Grid rows: 1 "ANT", 2–13 the months of the year, 14 "AUTRE", 15 separator, 16 totals; columns
// 1 label, then "num", "Dû", "Reçu" for rent (2–4), taxes (5–7), charges (8–10), totals (11–13),
// 14 "Solde".
struct LeaseCollections {
    static constexpr int Rows = 17;
    static constexpr int Columns = 15;
    std::array<std::array<QString, Columns>, Rows> cells;
    double grandBalance = 0; // row 16, "Solde"
};

// EncaissementLoad for the accounting year: every call line and receipt row counted once, by its
// number (call lines first).
LeaseCollections LoadCollections(qint32 lease, qint32 tenant, int year);

} // namespace kvb
