// The fee template the office used last for a kind of fee line, and whether it holds a line for
// an account prefix carrying a marker: the reference templates of the mortgage-registry accounts.
#pragma once

#include <QString>

namespace kvb {

// The template of the latest fee line of the last 30 days before the accounting date (else of
// the year): lines of statute TI/92, or for a prefix beginning "4421" the lines on its accounts.
// canevas is set to that template's name whenever its file exists in "Canevas\", left as it was
// otherwise. True when a line of the file begins with prefix and its first field (up to its
// first ".") ends with marker.
bool CheckCanevasCptLine(const QString& prefix, const QString& marker, QString& canevas);

} // namespace kvb
