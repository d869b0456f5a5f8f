// What the history of the follow-up shows: the query of the chosen view and filters, with the
// caption of its list, and each row as the window and the print read it (an account's last
// action for the view by account).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// The two histories: the moves from the old to the new deposit account, the decisions taken on
// dormant client accounts.
namespace vorelihistomode {
constexpr int OldToNew = 1;
constexpr int Dormant = 2;
} // namespace vorelihistomode

struct VoreliHistoFilter {
    int mode = vorelihistomode::OldToNew;
    bool byAccount = false;
    // Actions 1, 2 and 3 shown (the dormant-account history); postponements to a date always are.
    bool transferred = true, nextDay = true, later = true;
    // Text searched in the reasons, as typed.
    QString reason;
    // "DD/MM/YYYY" or empty: the period, or the one day shown when oneDay.
    QString from, to;
    bool oneDay = false;
    QString day;
};

struct VoreliHistoQuery {
    QString sql;
    QList<platform::Variant> parameters;
    // The caption of the list (empty in the view by account).
    QString caption;
};

VoreliHistoQuery VoreliHistoSql(const VoreliHistoFilter& filter);

// The caption of the dormant-account follow-up history: its window's, and the subtitle under which
// the daily closing prints the day's follow-up.
QString VoreliHistoCaption();

struct VoreliHistoRow {
    qint32 num = 0; // the account
    QDate dateCloj;
    qint32 noEcr = 0;
    QString code, lib;
    QDate lastMovement;
    double debit = 0, credit = 0;
    int action = 0;
    QDate actionDate;
    QString reason;

    double balance() const { return credit - debit; }
};

// The rows of the query in its order, filled as the history shows them: in the view by account
// each account's last history row gives its action and (for the dormant accounts) its totals and
// last movement; an empty reason of a postponement "until later" reads "Motif non précisé".
QList<VoreliHistoRow> ReadVoreliHistoRows(const VoreliHistoQuery& query, int mode, bool byAccount);

// "Transféré au DO", "Reporté au lendemain", "Reporté à plus tard", "Transfert anc/nv DO";
// empty for other codes.
QString VoreliHistoActionText(int action);
// The action date as DD/MM/YYYY followed by " - " when there is one, then the reason.
QString VoreliHistoDateReason(const VoreliHistoRow& row);

// The first and last accounting days of the history.
struct VoreliHistoSpan {
    bool empty = true;
    QDate first, last;
};
VoreliHistoSpan ReadVoreliHistoSpan();

} // namespace kvb
