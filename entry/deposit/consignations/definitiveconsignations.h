// The register of definitive consignations (CONSIDEF): sums of clients handed over for good to
// the CDC. Typed by hand, field by field; what each field accepts, the list's query and the rows
// written.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// The sorts of the list: 0 by date, 1 by account, 2 by amount.
// The list's query: titles beginning with filter (bound), only the rows of the last thirty years
// before accountingDate when recentOnly.
struct ConsiDefQuery {
    QString sql;
    QList<platform::Variant> parameters;
};
ConsiDefQuery ConsiDefListQuery(const QString& filter, int sort, bool recentOnly, const QDate& accountingDate);

// A field's text as typed, normalised as the register keeps it; message is the refusal
// ("" when accepted), and the text is then left as typed.
struct ConsiDefField {
    QString text;
    QString message;
    bool accepted() const { return message.isEmpty(); }
};
// field is the CONSIDEF column: PIECE, NOECR, MT, DATE, NCPT, INTITULE, MOTIF, ADR1 …
ConsiDefField ValidConsiDefField(const QString& field, const QString& typed);

// The five fields without which a row is not added.
bool ConsiDefRowComplete(const QString& ncpt, const QString& intitule, const QString& date, const QString& mt,
                         const QString& motif);

// The value a field's normalised text is stored as (a date, a number, or the text).
platform::Variant ConsiDefStoredValue(const QString& field, const QString& text);

// A new row of every field given (column, normalised text); answers its NUM.
qint32 AddConsiDef(const QList<QPair<QString, QString>>& fields);
// One field of row num changed.
void UpdateConsiDef(qint32 num, const QString& field, const QString& text);
void DeleteConsiDef(qint32 num);

} // namespace kvb
