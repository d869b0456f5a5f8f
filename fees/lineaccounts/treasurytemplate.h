// The reference template of a treasury root: the 1978 template a parameter names for the roots
// "4422" and "40112" (326), "44211" (327) and "44212" (328).
#pragma once

#include <QChar>
#include <QString>

namespace kvb {

// True when a line of the root's reference template has an account (the text before its first
// ".") that begins with the root and ends with ending. False for any other root, a parameter
// left empty or a template that is missing.
bool RefCanevasCptEndsWith(const QString& root, QChar ending);

} // namespace kvb
