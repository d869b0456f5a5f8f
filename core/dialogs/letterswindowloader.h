// At the opening of an accounting year: loads the letters window of the RTF editor, hidden, when
// the office has made its letterhead picture. The letters install the loader; nothing happens
// without it.
#pragma once

#include <functional>

namespace kvb {

void InstallLettersWindowLoader(std::function<void()> loader);
void LoadLettersWindowAtOpening();

} // namespace kvb
