// An account's entry lines as one text: one row per line, 17 fields each followed by a TAB, rows
// separated by CR. Fields: NOECR, date "DD/MM/YYYY", NUMJRL, "", PIECE, LIBELLE, debit, credit, MT,
// running balance (credit positive), MT, AVANCE, NUMCPT, NUM, NUMJRL, DEV, origin (1 archive, 2 the
// open year). Amounts are plain numbers with the workstation's decimal mark.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// db: the database of query (Nothing takes the last one used; the one used is remembered).
// query: a selection of ECR rows with a WHERE and an ORDER BY, its "?" bound from parameters.
// balanceSource 2 takes the running balance from the journal's totals, any other from the
// account's. includeArchive puts the archived lines dated up to the reopening date first.
// invoiceGrouping 0 lists every line, 1 folds each fee invoice into one line, 2 or more into one
// line per fee nature. ascending 0 follows the user's chronology preference.
QString GetEcrListText(platform::db::Database& db, const QString& query, int balanceSource, int includeArchive,
                       int invoiceGrouping, int ascending, const QList<platform::Variant>& parameters = {});

// The account number a fee invoice's detail line names in its label (8 digits, or 6 when the
// label begins with six digits, followed by " - "), after the cancellation prefixes are dropped;
// "" when none.
QString EcrLabelAccount(const QString& label);

} // namespace kvb
