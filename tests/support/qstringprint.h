// Readable QStrings in test failures: GoogleTest finds this by argument-dependent lookup.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
