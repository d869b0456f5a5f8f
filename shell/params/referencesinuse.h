// The notary/clerk references in use in the accounts (CPT) and the fee notes (TAXE), and their
// replacement by another reference.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

enum class ReferenceTable { Accounts, FeeNotes };

// The distinct non-empty references of the table.
QStringList ReadReferencesInUse(ReferenceTable table);

// The question asked before replacing the old reference by the new one.
QString ReplaceReferenceQuestion(ReferenceTable table, const QString& oldReference, const QString& newReference);

// Every row of the table holding the old reference takes the new one (values bound).
void ReplaceReference(ReferenceTable table, const QString& oldReference, const QString& newReference);

} // namespace kvb
