// The operations other windows hand to the ZUQ edition instead of typing them into the entry
// draft: the deposit of the cheques in portfolio at the bank, and the balance of a client
// account by profit or loss.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The cheque deposit: the internal transfer account (58 and zeros) takes the cheques out of the
// portfolio account (parameter 65) under one number, the bank account (general account numbered
// bankAccount) takes them from the transfer account under the next (piece "R" and the deposit
// reference's last six characters); an amount text in the other currency ("E...") puts the
// difference with francAmount on 668800 under a third. False, nothing written, when one of these
// accounts is missing. Call inside the posting's transaction.
bool WriteZuqDeposit(const QString& bankAccount, const QString& amountText, double francAmount, const QString& reference,
                     const QDate& date);

// The balance of a client account by profit or loss: the client against parameter 54 (amount
// above 0) or 53 under one number, with its VAT row (written at 0 too), and for a profit the
// CRPCEN contribution under the next. amount, base and vat are signed like the balance. Dated
// the accounting date. Call inside the posting's transaction.
void WriteZuqProfitOrLoss(qint32 client, const QString& label, double amount, double base, double vat);

// AutoDepot's posting: WriteZuqDeposit in one transaction at the accounting date, then the
// centralisation. True when the operations were written; false with the failure's message, or
// with none when an account is missing (nothing written either way).
bool PostZuqDeposit(const QString& bankAccount, const QString& amountText, double francAmount, const QString& reference,
                    QString& message);

// AutoSldPP's posting: WriteZuqProfitOrLoss in one transaction (the next centralisation takes
// its rows); false with the failure's message.
bool PostZuqProfitOrLoss(qint32 client, const QString& label, double amount, double base, double vat, QString& message);

} // namespace kvb
