// The address of an account holder as the letters and declarations use it, read from a
// recordset that names the holder's fields with the prefix JFC_.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// The eleven texts of an address, in the order the system lists them.
struct CptAddress {
    QString nom;
    QString adresse;
    QString compAdr1;
    QString compAdr2;
    QString codPost;
    QString ville;
    QString pays;
    QString teleph1;
    QString teleph2;
    QString telephPortable;
    QString fax;
};

// Fills the address from JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST,
// JFC_VILLE, JFC_PAYS, JFC_TELEPH1, JFC_TELEPH2, JFC_TELEPHPORTABLE and JFC_FAX1 of the current
// row; a missing field or no current row gives "".
void GetCptAddress(const platform::db::Recordset& rs, CptAddress& address);

} // namespace kvb
