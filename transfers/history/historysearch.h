// The search of the EDI transfer history: the state filter picks the table (pending transfers in
// VIREMENTS, processed ones in VRTVALID), the date field and the state condition; the criteria
// are bound values, the beneficiary's own wildcard characters matched as themselves.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct HistoryStateFilter {
    const char* item;      // the state list's item
    const char* table;
    const char* dateField;
    const char* condition; // appended to the conditions
};
inline constexpr int HistoryStateCount = 8;
// Index 0 "Préparé" to 7 "Validé et supposé OK (AO indisponible)".
const HistoryStateFilter& HistoryStateOf(int index);

struct HistoryCriteria {
    QString beneficiary;   // used when not blank
    qint32 account = 0;    // the account's NUM; used when above 0
    bool byAmount = false; // an empty amount counts as 0
    double amount = 0;
    double tolerance = 0;
    QDate date;            // used when valid
    int days = 0;
    int journal = 0;       // 0: every journal
    int state = 0;
    bool seesPayroll = true; // profiles 1, 4 and 99
    QDate lowerBound;      // the window's start date
};

struct HistoryQuery {
    QString table;
    QString dateField;
    QString countSql; // one row, its column N the count
    QString gridSql;
    QList<platform::Variant> parameters; // of both
    QDate lowerBound; // widened by a date criterion that starts before it
};

HistoryQuery BuildHistoryQuery(const HistoryCriteria& criteria);

// "Aucun virement trouvé" or the count + " virement(s) trouvé(s)".
QString HistoryCountCaption(qint64 count);

} // namespace kvb
