// The message of a letter file that could not be written; the editor keeps its text.
#pragma once

#include <QString>

namespace kvb {

void ReportLetterNotSaved(const QString& path);

} // namespace kvb
