// The fee note searches of the search dialog. Kind 0 reads the text as a note number ("45" also
// finds the current year's "22/45..."; "00/..." too), as a client account in class form ("4110-123",
// "4110 123", "4110/123") or class and name ("4110-DUP"), else as the beginning of a client's name
// ("*DUP": containing it); kind 1 finds the notes whose object contains the text.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

struct FeeNoteSearchQuery {
    QString sql;
    QList<platform::Variant> parameters;
    int kind = 0;
    QString searched; // the pattern, or what follows the class, as the caption tells it
};

// The search of the text (trimmed by the caller; empty gives an empty sql) of that kind.
FeeNoteSearchQuery FeeNoteSearchFor(const QString& text, int kind);

struct FeeNoteSearchResult {
    platform::db::Recordset rows; // CPT,TAXE rows, first current
    bool empty = true;
    double total = 0;            // every listed note's TOTAL
    QString caption;             // "Aucune taxe trouvée..." or the summary
};

FeeNoteSearchResult RunFeeNoteSearch(const FeeNoteSearchQuery& query);

} // namespace kvb
