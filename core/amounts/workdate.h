// The date the work of the day is dated by.
#pragma once

#include "platform/vb/variant/variant.h"

namespace kvb {

// Today, without time; in the demonstration database or where entry is not allowed (a closed
// year), the accounting date (parameter 2) instead. Null when that accounting date is not a date.
platform::Variant GetWorkDate();

// While it lives, the work date is the accounting date in any year: a year filled day by day (the
// demonstration generator, whatever the file) dates each day's work by the day it posts, not by
// the day the file is made on.
class ScopedAccountingWorkDate {
public:
    ScopedAccountingWorkDate();
    ~ScopedAccountingWorkDate();
    ScopedAccountingWorkDate(const ScopedAccountingWorkDate&) = delete;
    ScopedAccountingWorkDate& operator=(const ScopedAccountingWorkDate&) = delete;

private:
    bool previous_;
};

} // namespace kvb
