// Dates typed or read against the accounting year of the open database.
#pragma once

#include <QString>

namespace kvb {

// True when the text is a date once completed against the accounting date (parameter 2); the
// text is then rewritten as DD/MM/YYYY, otherwise left as it was.
bool IsDateInExercice(QString& text);

} // namespace kvb
