// The text behind a URL, read on request of features (the land-registry services' IBAN list…).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The text url answers (UTF-8, or Windows-1252 when it is not valid UTF-8); Empty when it cannot
// be read. Waits at most 30 seconds.
platform::Variant ReadUrlText(const QString& url);

} // namespace kvb
