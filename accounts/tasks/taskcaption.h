// The task alert shown beside an account in the dialogs that take one.
#pragma once

#include <QString>

namespace kvb {

// GetTaskTabCaption: "Tâche (n)" or "Tâches (n/a)" with a the tasks in alert when there are
// some; "" when the account has no open task.
QString GetTaskTabCaption(qint32 num);

} // namespace kvb
