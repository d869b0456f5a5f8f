// The monthly REAL parcels already sent to the profession's body, read again to find those whose
// header lacks a well-formed six-digit CSN code, so that they can be sent again.
#pragma once

#include <QString>

namespace kvb {

// The parcel file's text up to and including "</entete>", closed by "</tableau-de-bord>"; "" when
// it holds no "</entete>" or cannot be read.
QString ReadColisHeader(const QString& path);

// The check's code of a parcel header: 0 when sound, else 98, 97, 96, 95, 94, 1 or 3 (the first
// fault found).
int ColisHeaderFault(const QString& header);

// For an office (not a chamber) keeping its books in 2020, each month from January 2019 to the one
// before the accounting date: its COLISREAL row gets BAD and BAD_TXT ("fichier XML manquant", …),
// a faulty file is copied beside itself as "TDB_<YYYYMM>_KO.xml", and parameter 438 receives the
// number of faulty months.
void VerifColisXml();

} // namespace kvb
