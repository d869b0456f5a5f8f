// The history of an account's title: the audit row of a renamed account and, for an account
// that has moved, the line of journal 95 that keeps the change in its entries.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// LogIntituleCpt: one line of journal 95 on account num, dated with the accounting date, amount
// 0, labelled INTITULE "old" DEVIENT "new". Nothing in the rent-management edition or without a
// journal 95. True when the line was written (the centralisation and the entry window's numbers
// then follow, see accountsavehooks.h).
bool LogIntituleCpt(qint32 num, const QString& oldTitle, const QString& newTitle);

// The title box differs from the stored LIB of a loaded record (cpt, in edit mode): the audit row
// (stored code and title → code and title on screen) and, when the account has moved, the
// journal-95 line. True when a journal line was written.
bool RecordTitleChange(const platform::db::Recordset& cpt, const QString& codeOnScreen, const QString& newTitle);

} // namespace kvb
