// The questions that follow a fee note shown for an account: its standing oppositions, then its
// open tasks, each offered to be seen.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kvb {

// The oppositions first (seen: the tasks are not asked), then, when offerTasks, the open tasks at
// today. True when the user chose to see one of them.
bool AskOppositionsAndTasks(qint32 account, const QString& accountText, bool offerTasks, const QDate& today,
                            const std::function<void()>& showOppositions, const std::function<void()>& showTasks);

} // namespace kvb
