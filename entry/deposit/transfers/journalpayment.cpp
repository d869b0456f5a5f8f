#include "entry/deposit/transfers/journalpayment.h"

#include "accounts/records/rowvalues.h"

#include <QStringList>

namespace kvb {

QString JournalPaymentString(const platform::db::Recordset& rs, const QString& payee)
{
    return QStringList{RowText(rs, "BQ_TYPEIBAN"),
                       RowText(rs, "BQ_CDBQ"),
                       RowText(rs, "BQ_CDGUI"),
                       RowText(rs, "BQ_CPT"),
                       RowText(rs, "BQ_CLE"),
                       RowText(rs, "BQ_BANQUE"),
                       RowText(rs, "BQ_AGENCE"),
                       payee,
                       QString::number(qint32(RowNumber(rs, "BQ_FORMAT"))),
                       RowText(rs, "BQ_IBAN").trimmed(),
                       RowText(rs, "BQ_BIC").trimmed(),
                       RowText(rs, "BQ_PAYSBENEF").trimmed().left(2),
                       QStringLiteral("0"),
                       RowText(rs, "BQ_CP"),
                       RowText(rs, "BQ_LOC")}
        .join(u'\t');
}

} // namespace kvb
