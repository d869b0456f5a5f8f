// The templates the fee window offers for a note's tariff (InitComboCanevas): the ".can" files of
// the tariff's folder, "NOT2" and "ACCNOT2" only for a fellow notaries' account and only for them.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The names, upper-cased without extension, in the folder's listing order; empty when the folder is
// missing.
QStringList OfferedTemplates(const QString& folder, bool notaryClient);

// The entry to select: the one named by the template field when a file of that name exists in the
// folder, else "TAXE"; the first entry when none matches; -1 for an empty list.
int ChosenTemplate(const QStringList& offered, const QString& typed, const QString& folder);

} // namespace kvb
