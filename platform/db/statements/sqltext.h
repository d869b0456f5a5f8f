// Small surgery on translated SELECT texts, done outside quoted literals and names: whether a
// keyword appears, the rowid put in first place, and an ORDER BY added.
#pragma once

#include <QByteArray>

namespace platform::db {

// Whether the word appears as a keyword (case ignored) outside literals and quoted names.
bool SqlHasKeyword(const QByteArray& sql, const char* word);
// "SELECT x …" -> "SELECT rowid AS kvb_rowid, x …"; empty when the text does not start with SELECT.
QByteArray SqlWithRowid(const QByteArray& sql);

} // namespace platform::db
