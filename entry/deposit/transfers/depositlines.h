// The lines the deposit-account postings write straight into ECR, on the accounting date and not
// centralised; the caller holds the posting lock and centralises afterwards.
#pragma once

#include <QString>

namespace kvb {

// date: the line's date, "" for the accounting date.
void AddDepositLine(int avance, qint32 noEcr, qint32 numCpt, qint32 numJrl, const QString& piece, const QString& label,
                    double mt, const QString& date = QString());

// A posted line (AVANCE 0, no piece), its amount added to its account's DEBIT or CREDIT.
void PostDepositLine(qint32 noEcr, qint32 numCpt, qint32 numJrl, double mt, const QString& label);

} // namespace kvb
