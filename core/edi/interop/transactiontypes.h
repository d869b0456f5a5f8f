// The transaction types of the interop with the deed-drafting software, as the EDI component
// lists them in its settings file "WexEdiCdc.ini" (component folder), kept in parameter 321.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The component's stamp of the type list and the verb that makes it, for an interop version
// ("2007", "2008", "V4"); both empty for another version.
struct TransactionTypesSource {
    QString stamp;
    QString verb;
};
TransactionTypesSource TransactionTypesSourceOf(const QString& interopVersion);

// The types listed in the settings file, one "prefix=label" a type, in their order. Empty when
// the file lists none, or when its list is cut or broken (a count that is not a number, out of
// range, or a type without its prefix): a partial list is never taken.
QStringList ReadTransactionTypes(const QString& iniFile);

// On workstation 1 of a CDCNet-EDI subscriber and for interop versions 2007 and later: has the
// component rewrite its list when its stamp is not the version's (errors ignored), then stores
// the types in parameter 321, lines joined by CR LF. An empty or broken list leaves the
// parameter as it was, with a warning in the log.
void LoadTransactionTypes();

} // namespace kvb
