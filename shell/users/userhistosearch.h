// The activity journal's search: its two modes, the kinds of operation and their labels, the
// query the criteria make (values bound), and the rows as the grid shows them, continuation lines
// of one operation in ditto marks.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

namespace userhistomode {
// The user-management history: kinds below 10 only.
constexpr int Utilisateurs = 0;
// The whole journal, "Journal de bord".
constexpr int Journal = 1;
} // namespace userhistomode

// The window's caption in the mode.
QString UserHistoCaption(int mode);

// The kinds the type list offers in the mode after "Tous", in its order.
QList<int> UserHistoKinds(int mode);
// The label of the kind, trailing blanks kept; "" for a kind the list lacks.
QString UserHistoKindLabel(int kind);

struct UserHistoCriteria {
    int mode = userhistomode::Journal;
    // 0 for "Tous".
    int kind = 0;
    // Part of the reference of the user concerned; blank for none.
    QString user;
    // Texts as typed; one that is no date is passed over.
    QString from;
    QString to;
};

struct UserHistoQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

// The search of the criteria, its values bound; dates given in reverse order are swapped and
// the end date takes its whole day.
UserHistoQuery BuildUserHistoQuery(const UserHistoCriteria& criteria);

struct UserHistoRow {
    platform::Variant date;
    QString user;
    QString userDest;
    int kind = 0;
    int indice = 0;
    QString lib;

    // The text: for the user manager's kinds, the user concerned before it.
    QString text() const;
    // The first or only line of its operation.
    bool opensOperation() const { return indice <= 1; }
};

QList<UserHistoRow> ReadUserHisto(const UserHistoQuery& query);

// The grid's visible cells of the row: date, author, operation, text; a continuation line shows
// a ditto mark in each but the text.
QStringList UserHistoGridCells(const UserHistoRow& row);

// The grid's caption for a result of that many rows.
QString UserHistoResultCaption(int count);

} // namespace kvb
