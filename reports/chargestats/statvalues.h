// The values of the charges and products statistics, month by month over the accounting year.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace kvb {

struct StatLine {
    QString nature;
    QString roots; // upper-cased
};

// The lines of a section (1 charges, 2 products) in NUM order, without the trailing lines whose
// expression is blank.
QList<StatLine> ReadStatSection(platform::db::Database db, int section);

// One signed account root of an expression.
struct StatRoot {
    int sign = 1;
    QString root;
};

// The roots of the expression for month m: before "#" for January to November, after it for
// December; each "-" met before a root reverses that root's sign.
QList<StatRoot> StatRoots(const QString& expression, int month);

// The amount of the expression over month m (1 to 12) of the accounting date's year, general
// accounts only, credits positive.
double SumStatRacines(platform::db::Database db, const QString& expression, int month);

// The fee notes of month m whose deed is a declaration of succession (ITYPEACTE 1).
int CountDeclMois(platform::db::Database db, int month);

using StatMonths = std::array<double, 12>;

struct StatRow {
    QString nature;
    bool amount = true; // neither "TOT" nor "DECL"
    StatMonths months{};
    double total = 0;
};

struct StatSection {
    QList<StatRow> rows;
    StatMonths months{}; // the amount lines' month sums
    double total = 0;
};

struct StatTable {
    StatSection charges, products;
    StatMonths result{};
    double resultTotal = 0;
};

// Computes a section's rows; stop, polled after each row, ends it early (true when stopped).
StatSection ComputeStatSection(platform::db::Database db, const QList<StatLine>& lines,
                               const std::function<bool(int rowsDone)>& stop = {});

} // namespace kvb
