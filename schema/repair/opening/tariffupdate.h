// The tariff tables of the 2016 and 2020 tariffs brought in from the tariff database the program
// ships in "Anx\", named by the pointer file "Anx\ART444-REF.TXT" (key FILE of section MAJ); the
// name of the last one applied is kept in parameter 420.
#pragma once

#include <QString>

namespace kvb {

// The ARTICLES and TARIF tables of the tariff (1: "D2016_", 2: "D2020_") replaced, structure and
// rows, by those of the database at path, in one transaction; parameter 420 then holds its file name
// in capitals. A file that cannot be opened or lacks one of the tables is told in a message and
// changes nothing.
void MajTarifArt444(const QString& path, int millesime);

// Writes the 2020 ARTICLES and TARIF tables, structure and rows, into a new database at path (a
// former file there is replaced): the kind of file MajTarifArt444 applies.
void ExportTarif2020Mdb(const QString& path);

// MajTarifArt444 with the database the pointer file names, when it exists in "Anx\" and is not the
// one last applied. Nothing without pointer file.
void CheckArt444RefMaj(int millesime);

} // namespace kvb
