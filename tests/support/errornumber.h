// The error number a call raises, 0 when it raises none: lets a table of cases name the expected
// VB or Jet error beside each call.
#pragma once

#include "platform/vb/variant/error.h"

#include <functional>

namespace kvbtest {

inline int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace kvbtest
