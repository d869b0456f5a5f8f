// The numbers of the general accounts: eight digits, completed from a typed prefix to the first
// free number, checked against the chart of the notarial IT body ("ANX\PCN.ANX"); the collective
// rule; the journals an account may not lose (the creation at a fixed number is the core's).
#pragma once

#include "core/records/books/generalaccount.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvb {

// The rule of the number box of the general accounts: the typed text completed and rewritten
// (eight digits), then refused with its message when out of range, taken, outside the chart or
// against the collective rule (typeIndex: the type list, 1 "Collectif", put back to 0 "Normal" when
// the collective rule refuses).
bool ValidGeneralNumber(QString& number, int& typeIndex, QString& message);

// ValidCollectifCpt: only for a collective account (typeIndex 1): the last four digits are zeros
// and, unless the database is a chamber's (parameter 365), the number begins 411, 461 or 416.
bool ValidCollectifCpt(const QString& number, int typeIndex, QString& message);

// IsCptInAnxPcn: the number begins with one of the chart's prefixes; True without the file.
bool IsCptInAnxPcn(const QString& number);
// The chart's prefixes (its lines, trimmed, whose value is above 0), none without the file: for
// a check of many numbers, which reads the file once.
std::optional<QStringList> AnxPcnPrefixes();
// IsCptInAnxPcn against prefixes already read.
bool IsCptInPcnPrefixes(const QString& number, const std::optional<QStringList>& prefixes);

// GetJlReservesList: "/"-framed codes of the journals the parameters require ("/00/41/03/").
QString GetJlReservesList();

} // namespace kvb
