// What the fields of the schedule's detail frame accept; each answer is the refusal's text, ""
// when the field is accepted.
#pragma once

#include <QString>

namespace kvb {

// The due date: required, completed against the accounting date and rewritten DD/MM/YYYY.
QString CheckScheduleDueDate(QString& text);

// The payment kind "L", "V", "E" or "P"; "E" asks the CDCNet-EDI subscription and the right to
// enter EDI transfers.
QString CheckSchedulePaymentKind(const QString& kind);

// The first address line and the first order line of a cheque.
QString CheckScheduleChequeLine(const QString& text);

// A shown bank field, from the bank code to the beneficiary.
QString CheckScheduleBankField(const QString& text);

// The RIB key: required, and the key of bank code + branch code + account number.
QString CheckScheduleRibKey(const QString& bank, const QString& branch, const QString& account, const QString& key);

} // namespace kvb
