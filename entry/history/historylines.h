// The lines of the account history window: the posted lines of one account or journal in the
// list's order, the lines still being typed in the entry window mixed in (before the posted ones
// when the chronology is reversed, after them otherwise), each with the balance after it, and the
// balances above the grid (with the held EDI lines and the lines typed in advance).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace kvb {

// A line of the entry window, as the history reads it.
struct TypedHistoryLine {
    qint32 numCpt = 0;
    double mt = 0; // signed, credit positive
    QString noEcr;
    QString jl;
    QString piece;
    QString libelle;
};

struct HistoryLine {
    qint32 num = 0; // ECR.NUM; 0 for a typed line
    qint32 noEcr = 0;
    QString noEcrText; // "SAS" for a held EDI line, the typed line's number text
    QDate date;
    QString jl;
    QString piece;
    QString pointage; // the pointing date of the piece, "" when none
    bool pointageRead = true; // false until ReadHistoryPointage has looked it up
    QString libelle;
    double mt = 0;
    int avance = 0;
    qint32 numCpt = 0;
    double balance = 0; // after the line
    bool otherCurrency = false;
    bool held = false;
    bool typed = false;
    // The piece cell: a short pointed piece carries its pointing date.
    QString PieceText() const;
};

struct HistoryView {
    qint32 num = 0;
    QString code; // the account's code
    bool journal = false;
    QString jl;
    bool clientAccount = false;
    bool entryList = false; // the posted lines came from the client accounts' entry-list builder
    std::vector<HistoryLine> lines;
    double balance = 0;    // "Solde" (or "Solde prévu")
    double balanceJ1 = 0;  // "Solde J+1"
    double heldTotal = 0;
    double advanceTotal = 0;
    QString balanceCaption; // "Solde" or "Solde prévu"
    bool BalanceJ1Shown() const;
    // The tooltip of the next-day balance, "" without advance lines.
    QString BalanceJ1Tooltip() const;
};

// The client accounts whose history is an entry list with running balances: classes beginning
// "41", other than the consignments and the rent and farm-lease classes.
bool IsHistoryClientClass(const QString& classe);

// A posted line's pointing date, looked up when first asked: a window reads it only for the rows
// it shows, not for every line of a long account.
void ReadHistoryPointage(HistoryLine& line);

// The entry-list builder of a client account (GetEcrListText, installed above the entries): the
// rows of the entries query sql with its parameters, with running balances, the window's archive
// and grouping choices applied.
using HistoryClientList = std::function<QString(const QString& sql, const QList<platform::Variant>& parameters)>;

// DMatch.init without the window: account (or journal) num of the open year, the typed lines of
// the entry window (all of them: those of another account are skipped), descending when the
// chronology is reversed, advanceMode when the entry window types in advance. A client account's
// posted lines come from clientList when there is one.
HistoryView LoadHistory(qint32 num, const std::vector<TypedHistoryLine>& typed, bool descending, bool advanceMode,
                        const QDate& accountingDate, const HistoryClientList& clientList = {});

} // namespace kvb
