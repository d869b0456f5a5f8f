// The type of an accounting day as its lines show it: a day stays simplified until an accountant
// (profile 1, or the administrator "*A*") has typed a line on it.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// Some ECR line of that date, advance entries included, was typed by an accountant.
bool HasEcrComptable(const QDate& date);
// Some ECR line of that date was typed by a collaborator (profile 5).
bool HasEcrCollaborateur(const QDate& date);

// Tells the user that the day will be simplified unless an accountant posts on it.
void ShowMsgJourneeSimplifiee(const QString& date);

} // namespace kvb
