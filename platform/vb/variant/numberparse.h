// Reading texts as numbers the way the French workstation does; shared by CDbl, IsNumeric,
// the operators and Format. Val (the locale-free reader) is in conversions.h.
#pragma once

#include <QStringView>
#include <optional>

namespace platform {

// "1 234,56", "-12,5", "12,5-", "+1,5E3", "&H1F", "&O17"; blanks, tabs and no-break spaces
// around; blanks or no-break spaces between the digits of the whole part. Nothing when the text
// is not such a number (a dot is not a decimal mark here) or is too large for a Double.
std::optional<double> ParseLocaleNumber(QStringView text);

} // namespace platform
