// "Rubrique TDB...": in which headings of the monthly dashboard an account's balance is counted.
// The dashboard's formula file holds a line per heading, "<name>=<formula>'<key>=<label>"; a
// formula adds or subtracts the balances of account roots ("+NUM4110", "-CCL4119 SC": the whole
// balance, only a credit one with "SC", only a debit one with "SD").
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

// The headings of fileText that count account (its number as the card shows it) with balance
// (credit positive), in the file's order: "Rubrique : <label>", preceded by "Rubrique de
// regroupement : <grouping>" and a CR when groupingOf(key) names one ("" or "***": none). A
// heading whose comment has no "=" is counted with an empty text.
QStringList TdbHeadings(const QString& fileText, const QString& account, double balance,
                        const std::function<QString(const QString& key)>& groupingOf);

// The message telling them: balanceText is the balance in the amount format, context what follows
// the account (", arrété à l'écriture n° ... du ..., " and a CR, or a blank). Empty headings give
// the "n'est porté dans aucune rubrique" message.
QString TdbHeadingsMessage(const QStringList& headings, const QString& account, const QString& balanceText,
                           const QString& context);

} // namespace kvb
