// The checks of the question dialog's text fields. Each field carries a tag whose part before
// ";" names its check; the check reads the trimmed text, may rewrite it into its normal form,
// and may give a message, which stops "Ok" only when the check fails.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

struct QuestCheckContext {
    // Completes typed dates ("5/3" takes the month and year from it): the accounting date.
    QString accountingDate;
    // Farm leases invoiced by day (parameter 181): PERFERM is a date, else a period.
    bool farmInvoicedByDay = false;
    // The department modified (0 for a new one), left out of the duplicate test of NODEP.
    qint32 numDEP = 0;
    // Where NODEP and TARIF look: the open accounting-year database.
    platform::db::Database db;
};

struct QuestCheck {
    bool passed = true;
    QString message;
    // The text as the field should hold it after the check.
    QString text;
};

// The check of one field: tag is the part of the field's tag before ";" (any other tag, or none,
// passes unchanged).
QuestCheck CheckQuestField(const QString& tag, const QString& text, const QuestCheckContext& context);

// The context of the open database: its accounting date, its farm invoicing by day.
QuestCheckContext OpenDbQuestContext(qint32 numDEP);

} // namespace kvb
