// The rules that tie an entry line's journal to its account, limit what a collaborator may post,
// and list the journals that must always balance. They read parameters and the chart; they show
// nothing and change nothing: a refusal answers false with its French message.
#pragma once

#include <QString>

namespace kvb {

// ValidIncompat: journals 90, 81/82, 41, 70, the pairs of parameter 42, then the collaborator's
// rights.
bool ValidIncompat(const QString& journal, const QString& journalAccount, const QString& account, QString& message);

// The pairs of parameter 42 alone, between two account roots: a pair (a, b) matches when root1
// begins with a and root2 with b, or the reverse; "#" exceptions of b spare the other account.
bool ValidIncompatRoots(const QString& root1, const QString& root2, QString& message);

// ValidIncompatEtude: the office's own pairs (parameter 335).
bool ValidIncompatEtude(const QString& journal, const QString& journalAccount, const QString& account,
                        QString& message);

// AllowCptCollaborateur: a user of profile 5 posts only on the classes his rights leave him.
bool AllowCptCollaborateur(const QString& journalAccount, const QString& account, QString& message);

// GetJlSoldesList: parameter 66 as "/41/42/70/".
QString GetJlSoldesList();
// The list written the same way from any text.
QString JournalListOf(const QString& text);

} // namespace kvb
