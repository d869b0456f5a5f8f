/*
 * Looks for one invoiced fee line still to be carried over, for one account or for all.
 */
#include "accounts/records/taxeareporter.h"

#include "core/records/recordset/hasrows.h"
#include "core/records/prefs/prefnames.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool HasTaxeAReporter(qint32 account)
{
    QString sql = QStringLiteral("SELECT TOP 1 LIGNES_TAXE.NUM FROM TAXE,LIGNES_TAXE WHERE TAXE.NUM=LIGNES_TAXE.NUMJTX "
                                 "AND LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.NUM>? AND LIGNES_TAXE.PASREPORT<>1");
    // Values must follow the order of the question marks: the last carried line number first, then
    // the account, added only together with its condition.
    QList<platform::Variant> values{qint32(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)))};
    if (account > 0) {
        sql += QStringLiteral(" AND TAXE.NUMKVB=?");
        values << account;
    }
    return MainDbHasRows(sql, values);
}

} // namespace kvb
