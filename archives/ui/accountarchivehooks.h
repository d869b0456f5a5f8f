// What the account windows ask of the archives, installed into their hooks at start-up.
#pragma once

namespace kvb::archives {

void InstallAccountArchiveHooks();

} // namespace kvb::archives
