// The rows of newyear.rows (the rows the upgrade chain leaves in a year it brings from version 1),
// written into a new year: parameters over the rows it has, the other rows added.
#pragma once

#include "platform/db/files/database.h"
#include "schema/newyear/newyearfacts.h"

#include <QList>
#include <QPair>
#include <QString>

namespace kvb {

struct NewYearRow {
    QString table;
    QList<QPair<QString, QString>> values; // field name and text, "{date}" and "{year-1}" resolved
};

// The rows, in the file's order, for a year of the facts' accounting date whose file is in folder
// (as the system writes paths, with its final backslash).
QList<NewYearRow> NewYearRows(const NewYearFacts& facts, const QString& folder);

void WriteNewYearRows(platform::db::Database& db, const NewYearFacts& facts);

// The rows of a year copied from made (its file), a year made for madeFacts, written again for
// db's facts and db's own file: the parameters whole, over those db has, and of the other rows the
// fields whose texts hold the dates or the folder.
void WriteNewYearRowsAgain(platform::db::Database& db, const QString& made, const NewYearFacts& madeFacts,
                           const NewYearFacts& facts);

} // namespace kvb
