/*
 * Scans and rewrites SQL by its bytes, without a full parse.
 */
#include "platform/db/statements/sqltext.h"

#include <cctype>
#include <cstring>

namespace platform::db {

namespace {

bool sqlTextWordChar(char c)
{
    // Bytes from 0x80 up count as word characters, so a UTF-8 name is never split into pieces that
    // could pass for a keyword.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (static_cast<unsigned char>(c) & 0x80);
}

} // namespace

bool SqlHasKeyword(const QByteArray& sql, const char* word)
{
    const qsizetype length = qsizetype(std::strlen(word));
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = sql[i];
        // A doubled quote needs no special case: 'it''s' is skipped as two literals side by side.
        // An unclosed quote ends the search with false.
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char close = c == '[' ? ']' : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            if (end < 0)
                return false;
            i = end + 1;
            continue;
        }
        if (!sqlTextWordChar(c)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && sqlTextWordChar(sql[end]))
            ++end;
        // Whole words only: ORDER is not found in ORDERS or in my_order.
        if (end - i == length && qstrnicmp(sql.constData() + i, word, length) == 0)
            return true;
        i = end;
    }
    return false;
}

QByteArray SqlWithRowid(const QByteArray& sql)
{
    const QByteArray trimmed = sql.trimmed();
    // The seventh byte must end the word, so SELECTED is refused.
    if (trimmed.size() < 7 || qstrnicmp(trimmed.constData(), "SELECT", 6) != 0 || sqlTextWordChar(trimmed[6]))
        return {};
    return "SELECT rowid AS kvb_rowid, " + trimmed.mid(6).trimmed();
}

} // namespace platform::db
