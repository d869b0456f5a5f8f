// Helpers of the VB runtime tests: the error a call raises (shared by every test) and readable
// QStrings in failures.
#pragma once

#include "tests/support/errornumber.h"

#include <QString>
#include <ostream>

using kvbtest::ErrorOf;

// GoogleTest prints a QString through this (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
