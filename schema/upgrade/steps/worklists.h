// The lists some upgrade steps leave for the office: a text file of the working folder, printed
// when it lists anything, followed by a message titled "Attention".
#pragma once

#include <QString>

namespace kvb {

// Writes text afresh as the file name of the working folder (made when missing); answers its path.
QString WriteWorkList(const QString& name, const QString& text);

// Prints the list (a failed print is logged and does not stop the step), then shows message.
void PrintWorkList(const QString& path, const QString& message);

} // namespace kvb
