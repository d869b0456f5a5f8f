// Helpers of the VB runtime tests: the error a call raises, and readable QStrings in failures.
#pragma once

#include "platform/vb/error.h"

#include <QString>
#include <functional>
#include <ostream>

// The VB error number a call raises (0 when it raises none).
inline int VbErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

// GoogleTest prints a QString through this (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
