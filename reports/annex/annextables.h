// The tables of account balances that two annex layouts hold in one field: the partners' accounts
// (field 2000) and the banks' with the local-authority clients (field 2001), drawn inside the
// field at the annex date, into the open page.
#pragma once

#include "platform/db/files/database.h"
#include "print/pagelayout/pagelayoutfile.h"

#include <QDate>
#include <QString>

namespace kvb {

// An account's balance at date, credit positive, taken back from its running totals: a class
// record's by its accounts' lines, a journal's by its journal's lines the other way round.
double AnnexBalanceAt(qint64 account, const QDate& date, platform::db::Database database);

void PrintAnnexeAssocies(const LayoutItem& field, platform::db::Database database);
void PrintAnnexeBanques(const LayoutItem& field, platform::db::Database database);

} // namespace kvb
