// The start of a letter for an account: the template chosen in the question dialog, then the letter
// made by the Word templates (one document opened by the desktop's word processor) or in the
// letters window, merged for the account.
#pragma once

#include <QString>

namespace kvb {

// parameter: "", "AP", "AR" or "CHEQUE=" and the cheque's items (number, date, amount, payee's
// address lines, tab-separated). accounts: a tab-separated list of account numbers, for a letter to
// each of them when account is 0.
void StartLetterForCpt(qint32 account, const QString& accounts, const QString& parameter);

} // namespace kvb
