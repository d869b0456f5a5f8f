#include "print/layout/bankdetailstext.h"

#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString bankdetailsField(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

} // namespace

QString GetBankDetailsText(const platform::db::Recordset& rs, bool preferIban)
{
    const QString iban = bankdetailsField(rs, "BQ_IBAN");
    if (!iban.trimmed().isEmpty() && preferIban)
        return iban + u' ' + bankdetailsField(rs, "BQ_BIC");
    const QString country = bankdetailsField(rs, "JFC_PAYS");
    if (!country.trimmed().isEmpty())
        return country;
    return QStringList{bankdetailsField(rs, "BQ_CDBQ"), bankdetailsField(rs, "BQ_CDGUI"),
                       bankdetailsField(rs, "BQ_CPT"), bankdetailsField(rs, "BQ_CLE")}
        .join(u' ');
}

} // namespace kvb
