// Small readers the entry grid's cells share: a CPT row by its NUM or its journal code, its
// fields as trimmed text or numbers, and the amount text of the books.
#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace kvb {

// A CPT row (Eof when missing) with the fields named ("NUM, NCPT"); the caller closes it.
platform::db::Recordset GridCptByNum(qint32 num, const char* fields);
platform::db::Recordset GridCptByJournal(const QString& journal, const char* fields);
// The account a text names exactly: a general account by its number, an auxiliary one by its
// class code, "-" and its number (a short number is completed with zeros to six digits); -1 none.
qint32 GridCptByCode(const QString& typed);
// A field as trimmed text ("" for Null), and as a number (0 for Null or empty).
QString GridText(const platform::db::Recordset& rs, const QString& field);
double GridNumber(const platform::db::Recordset& rs, const QString& field);
// SUM(MT) of a query with its parameters; 0 over no rows.
double GridSum(const QString& sql, const QList<platform::Variant>& parameters);
// An amount with the amount format, rounded as shown; and the same with " D"/" C" in the
// debit/credit display.
QString GridAmount(double amount);
QString GridAmountShown(double amount, bool debitCredit);
// The amount as shown, read back (FormatNum then ParseMt).
double GridRound(double amount);

} // namespace kvb
