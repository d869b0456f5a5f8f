// Work that writes several rows as one whole: in a transaction of the default workspace (nested in
// the caller's when there is one), committed when the work ends, rolled back and thrown on when
// it throws, so that a failure or a stop halfway never leaves half of it written.
#pragma once

#include <functional>

namespace platform::db {

void RunInTransaction(const std::function<void()>& work);

} // namespace platform::db
