// The account documents of the audit's third sending: for a tag such as "CPT107+CPT108" or
// "CPT6461-6464", the edition of every general account of each root or range (numbers compared as
// text), over the closed years the period reaches and then the current year.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

// The roots and ranges of a tag, each without its "CPT": "CPT107+CPT108" gives "107" and "108".
QStringList AuditAccountItems(const QString& tag);

// The display codes of the general accounts an item ("6461-6464" or a root) takes in db, in
// number order: accounts with a balance, and in a closed year those moved in it as well.
QStringList AuditAccountCodes(const QString& item, bool closedYear, platform::db::Database db = {});

// Prints the editions of the tag's accounts from start to end into the current job; period is
// the documents' period text (" du DD-MM-YYYY au DD-MM-YYYY").
void PrintAuditAccountDocuments(const QString& tag, const QDate& start, const QDate& end, const QString& period);

} // namespace kvb
