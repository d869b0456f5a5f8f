// The error number a call raises, 0 when it raises none: lets a table of cases name the
// expected VB error beside each call.
#pragma once

#include "platform/vb/error.h"

#include <functional>

namespace uitest {

inline int RaisedErrorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace uitest
