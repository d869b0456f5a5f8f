/*
 * Copies a holder's address fields from the recordset's current row into plain texts. Every member
 * is assigned on each call, so nothing of an earlier holder survives in a reused CptAddress. The
 * recordset is not moved; stepping through rows is left to the caller.
 */
#include "core/text/addresses/cptaddress.h"

#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString cptaddressText(const platform::db::Recordset& rs, const QString& field)
{
    // CStr turns the value into text, so the members do not depend on the column's type.
    return platform::CStr(GetField(rs, field));
}

} // namespace

void GetCptAddress(const platform::db::Recordset& rs, CptAddress& address)
{
    address.nom = cptaddressText(rs, QStringLiteral("JFC_NOM"));
    address.adresse = cptaddressText(rs, QStringLiteral("JFC_ADRESSE"));
    address.compAdr1 = cptaddressText(rs, QStringLiteral("JFC_COMPADR1"));
    address.compAdr2 = cptaddressText(rs, QStringLiteral("JFC_COMPADR2"));
    address.codPost = cptaddressText(rs, QStringLiteral("JFC_CODPOST"));
    address.ville = cptaddressText(rs, QStringLiteral("JFC_VILLE"));
    address.pays = cptaddressText(rs, QStringLiteral("JFC_PAYS"));
    address.teleph1 = cptaddressText(rs, QStringLiteral("JFC_TELEPH1"));
    address.teleph2 = cptaddressText(rs, QStringLiteral("JFC_TELEPH2"));
    address.telephPortable = cptaddressText(rs, QStringLiteral("JFC_TELEPHPORTABLE"));
    address.fax = cptaddressText(rs, QStringLiteral("JFC_FAX1"));
}

} // namespace kvb
