// Asc and Chr in the workstation's ANSI code page, Windows-1252.
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace platform {

namespace {

// Codes 128 to 159; the five codes the page leaves undefined map to the control character of
// the same number, as Windows' conversion does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int kCp1252Unknown = 63; // "?"

char16_t cp1252Unicode(int code)
{
    return (code >= 0x80 && code < 0xA0) ? kCp1252High[code - 0x80] : char16_t(code);
}

} // namespace

int Asc(const QString& text)
{
    if (text.isEmpty())
        RaiseVb(err::InvalidProcedureCall);
    const char16_t unit = text.at(0).unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100))
        return unit;
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == unit)
            return 0x80 + i;
    }
    return kCp1252Unknown;
}

QString Chr(int cp1252Code)
{
    if (cp1252Code < 0 || cp1252Code > 255)
        RaiseVb(err::InvalidProcedureCall);
    return QString(QChar(cp1252Unicode(cp1252Code)));
}

} // namespace platform
