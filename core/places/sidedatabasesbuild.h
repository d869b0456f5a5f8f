// Creates the postcode and birth-commune databases from the reference data built into the
// program (core/data, from the public postcode base and the INSEE commune codes), once when the
// program is built: an office without CP.MDB or Anx\CommuNaiss.MDB receives the copies shipped with
// the program, or has them built at its start when the program ships none. Nothing is fetched.
#pragma once

#include <QString>

namespace kvb {

// Creates a postcode database at the native path: table INSEE (CP, COMMUNE, INSEE, BUREAUDISTR)
// filled with every postcode and commune, and table PAYS (PAYS, ISO, INSEE). False, and no file
// left, when the file exists already or cannot be made.
bool BuildPostcodeDb(const QString& path);

// Creates a birth-commune database at the native path: table COMMUNAISS (CODEINSEE, LIBCOMMU)
// with every commune, delegated commune and municipal district, names in NormCommune's form.
bool BuildCommuNaissDb(const QString& path);

// The start-up opening of the side databases of the data folder: "CP.MDB" and
// "Anx\CommuNaiss.MDB", put in place from the shipped copies (else built) when missing, and "KvbRem.MDB". One
// that cannot be opened stays closed (its handle Nothing).
void OpenSideDatabases();

} // namespace kvb
