// VB's Like as SQL's LIKE runs it on every row: from the row's UTF-8 text, under the database
// collation, without a text built for each row.
#pragma once

#include <QString>

namespace platform {

bool LikeDatabaseUtf8(const char* utf8, qsizetype size, const QString& pattern);

} // namespace platform
