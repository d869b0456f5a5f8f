#include "platform/db/jet/jetcollation.h"

#include "platform/db/jet/jetregistration.h"

#include "platform/vb/strings/strings.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

int jetCollationCallback(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return CompareJetCollation(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

char jetCollationUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

} // namespace

int CompareJetCollation(const char* a, int lengthA, const char* b, int lengthB)
{
    // Stored texts are mostly ASCII: their fold is the upper case, compared without a copy.
    const int common = std::min(lengthA, lengthB);
    int i = 0;
    for (; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80)
            break;
        const auto fx = static_cast<unsigned char>(jetCollationUpperAscii(static_cast<char>(x)));
        const auto fy = static_cast<unsigned char>(jetCollationUpperAscii(static_cast<char>(y)));
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    if (i == common)
        return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1); // no character folds to nothing
    // From the first non-ASCII byte (a character boundary, all before it being ASCII).
    const QString restA = QString::fromUtf8(a + i, lengthA - i);
    const QString restB = QString::fromUtf8(b + i, lengthB - i);
    return CompareFolded(restA, restB);
}

void RegisterJetCollation(sqlite3* connection)
{
    JetCheckRegistration(sqlite3_create_collation_v2(connection, "JET", SQLITE_UTF8, nullptr,
                                                     jetCollationCallback, nullptr));
}

} // namespace platform::db
