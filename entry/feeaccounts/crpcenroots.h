// The accounts subject to the CRPCEN contribution, set by the office as lists of account roots:
// "706+708-7064" includes the accounts beginning with 706 or 708 but not those beginning with
// 7064. The first root counts as "+"; each sign applies to the root after it.
#pragma once

#include <QString>

namespace kvb {

// The subject roots with the discount roots merged in as included roots.
QString GetRacinesCRPCEN();

// The merged list in words: «706+708-7064» gives «Comptes 706, 708 sauf 7064».
QString DescribeRacinesCRPCEN();

// The wording of any root list, as DescribeRacinesCRPCEN words the merged one.
QString DescribeRootList(const QString& roots);

// Whether a root list includes an account number: the last matching root decides, no matching
// root gives false. An empty root (two signs in a row) matches nothing.
bool RootListIncludes(const QString& roots, const QString& accountNumber);

// Whether a general account is subject: the merged list and the exceptional-profits account.
bool IsCptSoumisCRPCEN(const QString& accountNumber);

// Whether a general account is a discount account (709…) of the discount roots.
bool IsCptRemiseCRPCEN(const QString& accountNumber);

} // namespace kvb
