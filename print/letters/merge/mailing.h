// The account selections of the letters' mailings: the query of a mailing defined with the
// account selection (its criterion and ordering, plus the balance condition of its scope code)
// and the account list a step-by-step mailing walks through.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// " AND DEBIT>CREDIT" and the like for a scope code ("TOUS", "SOLDES", "NONSOLDES", "DEB...",
// "CRE...", the last two optionally with ">=" or "<=" and an amount).
QString MailingBalanceCondition(const QString& scope);

// "SELECT * FROM CPT WHERE " + criterion + balance condition + " " + ordering clause. The
// criterion and ordering come from the account selection, which binds nothing typed into them.
QString MailingQuery(const QString& criterion, const QString& order, const QString& scope);

// The positive account numbers of a tab-separated list, 1000 at the most.
QList<int> MailingAccountList(const QString& list);

} // namespace kvb
