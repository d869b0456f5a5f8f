// The figures of the balance-sheet situation at a limit date: each group's printed lines (an
// account, or a client class with its debtors and creditors) and the year's result.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace kvb {

struct SituationLine {
    QString label;       // NCPT + " " + LIB
    double asset = 0;    // debit amounts, positive
    double liability = 0;
};

struct SituationGroup {
    QString heading;
    QList<SituationLine> lines; // the accounts whose net is 0.01 or more
};

// Group 5 ("D. Financiers autorisés") always starts a page.
inline constexpr int SituationPageGroup = 4;

// The nine groups in print order, read on db with the posted lines dated on or before limit.
// stop is asked before every account; once it answers True the remaining accounts are skipped
// and stopped is set.
QList<SituationGroup> SituationGroups(platform::db::Database db, const QDate& limit, const std::function<bool()>& stop,
                                      bool* stopped = nullptr);

// The lines of classes 6 and 7 up to limit, typed in advance or not; negative is a loss.
double SituationResult(platform::db::Database db, const QDate& limit);

} // namespace kvb
