// The transfers waiting for validation as the validation window lists them: the query by order,
// the batch of at most about 100 rows that never cuts a linked pair, the filtered reload, and
// the linked transfer a tick carries along.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// The two orders of "Tri": 0 by responsible notary, 1 by EDI number.
QStringList ValidationOrders();

struct ValidationBatch {
    QString sql;
    qint32 limit = 0; // the highest NUM shown, 0 = all
    QString message;  // "" unless the list was cut
};

// GetSqlSuivantOrdre: the transfers to validate in order; withCount cuts the list after the
// 100th row at the first row that ends no linked pair.
ValidationBatch GetSqlSuivantOrdre(int order, bool withCount);

struct ValidationFilters {
    int order = 0;
    qint32 journal = 0; // 0 "Tous"
    qint32 account = 0;
    QString beneficiary;
    QString notary; // "" "Tous"
    bool simplified = false;
    qint32 limit = 0; // the batch limit in force
};

struct FilteredQuery {
    QString sql;
    QList<platform::Variant> parameters; // the typed filters, bound
};

// The filtered reload's query (Combo1_Click).
FilteredQuery FilteredValidationSql(const ValidationFilters& filters);

// The transfer a tick of VIREMENTS row num carries along (the other of a migration pair, or the
// closing and its linked transfer): the last match in order of NUM, 0 when none.
qint32 LinkedTransferForTick(qint32 num);

// PREVALID of every row of the request: 1 ticked for a series, 0 not.
void MarkPrevalid(qint32 noEdi, bool ticked);

// The series may hold up to this many transfers; the warning shown from that count on.
inline constexpr int SeriesMaximum = 60;
QString SeriesLimitWarning();

// The caption of the series button for the ticked count.
QString SeriesButtonCaption(int ticked);

} // namespace kvb
