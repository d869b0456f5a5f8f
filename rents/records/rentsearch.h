// The searches of the rent record dialogs: a lease by a name, a number, an account code or an
// amount still due; a building or a lot by one of five criteria. Typed texts reach the queries
// only as bound parameters.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// A query ready to run and the caption its list takes.
struct RentSearchQuery {
    QString sql; // empty: nothing to search
    QList<platform::Variant> parameters;
    QString caption;
};

// Management kinds of the lease search.
enum class LeaseGestion { Rents = 1, Farm = 2 };

// The lease search of text (trimmed): "+500", "-500", "500+", "500-" an amount due at least or at
// most; "4111-347" an account of a class, "4111-DUP" a name in a class; another number some digits
// of the lease number; any other text the beginning of an owner's or tenant's name ("*" leading
// makes it "contains"). Empty text: no query. The rows name the lease key LEASENUM, NOBAIL,
// NUMPROP, NUMLOC, DTFIN, the amount due ECHEANCE, the owner's PAFF and PLIB, the tenant's LLIB.
// Farm leases are searched and shown by their tenant's balance due (DEBIT - CREDIT).
RentSearchQuery LeaseSearchQuery(const QString& text, LeaseGestion gestion);

// One lease listed by the lease search.
struct FoundLease {
    qint32 num = 0;
    qint32 numProp = 0;
    qint32 numLoc = 0;
    QString noBail;
    QString owner;  // file number on five digits and name, or the name alone for file 0
    QString tenant; // the tenant's name
    double due = 0; // rounded as shown
    bool ended = false; // DTFIN before the working date
};

// The leases the search lists, in its order.
QList<FoundLease> RunLeaseSearch(platform::db::Database db, const RentSearchQuery& query, const QDate& workDate);

// The criteria of the building and lot searches, as their list shows them.
enum class RentSearchCriterion { Numero = 0, Voie = 1, NumeroVoie = 2, CodePostal = 3, Localite = 4 };

// Buildings whose field of the criterion holds text anywhere, ordered by that field; the rows are
// IMMEUBLE's fields.
RentSearchQuery BuildingSearchQuery(int criterion, const QString& text);

// Lots whose field (the lot's number, or its building's address) holds text anywhere, of owner
// numProp when not 0; the rows name LOTNUM, IMMNUM, NOLOT, ENTREE, BATIMENT, NIVEAU, PORTE, ADR,
// NO, CP, LOC.
RentSearchQuery LotSearchQuery(int criterion, const QString& text, qint32 numProp);

// One lot listed by the lot search.
struct FoundLot {
    qint32 num = 0;
    qint32 building = 0;
    QString noLot, adr, no, position, cp, loc;
};
QList<FoundLot> RunLotSearch(platform::db::Database db, const RentSearchQuery& query);

} // namespace kvb
