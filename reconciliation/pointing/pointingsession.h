// The reconciliation under way on one bank journal (FPt's logic): its outstanding lines grouped
// by piece, the pieces pointed against a statement (kept in RBQTMP until the end writes them),
// the accounting and bank balances, the amount search and the order of the list. The window
// shows it; the statement pointing calls PointePiece and DepointePiece without the window.
#pragma once

#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace kvb {

struct PointingQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

struct PointingRow {
    qint64 num = 0;
    QString piece;
    QDate date;
    double mt = 0;
    QString account;
    QString label;
    qint32 noecr = 0;
};

struct PointingSetup {
    QString journalCode;          // sJl, two digits
    QDate limitDate;              // lDateLim; invalid when the reconciliation is not limited to a date
    double accountingBalance = 0; // Label2(0)
    PointingQuery lines;          // sData1: RBQ rows of the journal, "... ORDER BY ..."
    PointingQuery totals;         // Data2: PIECE and TOTALPIECE by piece
};

class PointingSession {
public:
    explicit PointingSession(PointingSetup setup);

    // Reads the list, the piece totals and the pointing again.
    void Reload();

    const PointingSetup& Setup() const { return setup_; }
    qint32 Journal() const;
    const QList<PointingRow>& Rows() const { return rows_; }
    // The pieces of Data2, in its order, and their totals.
    const QStringList& Pieces() const { return pieces_; }
    double PieceTotal(const QString& piece) const { return totals_.value(piece); }
    // The row carries the piece number and total: it is the piece's lowest NUM in the journal.
    bool FirstOfPiece(const PointingRow& row) const;
    bool IsPointed(qint64 num) const { return pointed_.contains(num); }
    bool Lists(const QString& piece) const { return rowsOfPiece_.contains(piece); }
    bool AnyPointed() const { return !pointed_.isEmpty(); } // tests alone: the tests read the session's state

    double ListTotal() const { return listTotal_; } // tests alone: the tests read the session's figures
    double TotalPointe() const { return totalPointe_; } // tests alone: the tests read the session's figures
    // The accounting balance less the list total plus what is pointed ("En banque").
    double BankBalance() const;

    // Points every listed line of the piece at statementDate (DD/MM/YYYY). Unless automatic, says
    // why it cannot ("Complétez la date du relevé avant de pointer !", "Cette pièce n'existe
    // pas !") and offers to unpoint a piece already pointed. True when the piece is pointed at the
    // end of the call.
    bool PointePiece(const QString& piece, bool automatic, const QString& statementDate);
    // Removes the piece's pointing when its first listed line is pointed; the totals follow.
    void DepointePiece(const QString& piece);
    // Until ReleaseInsert, PointePiece keeps its insert prepared: a statement pointing points
    // thousands of pieces in one run. Released before the database may close.
    void HoldInsert();
    void ReleaseInsert() { heldInsert_.reset(); }

    // Text typed in the piece field: a piece ("P", "R", "L", "B", "V" or "E" and its number on
    // seven digits), "" for an amount.
    static QString TypedPiece(const QString& typed);
    // The pieces of Data2 whose total, rounded to two decimals, is the amount.
    QStringList PiecesOfAmount(double amount) const;
    // From the piece at index from, the next (step 1) or previous (step -1) piece whose total is the
    // amount as stored; -1 when there is none.
    int NextPieceOfAmount(int from, double amount, int step) const;

    // The list shows only the piece, or again the whole journal.
    void ShowOnlyPiece(const QString& piece);
    void ShowAll();
    // A click on the header of the column: 0 orders by piece, 2 by date (parameter 217); true when
    // the order changed.
    bool SortByHeader(int column);
    // " - par DATE" or " - par PIECE", after parameter 217.
    static QString SortSuffix();

    // The latest statement date of the lines pointed; invalid when none.
    QDate LatestStatementDate() const;

private:
    void readRows(const PointingQuery& query);
    void readPointing();

    PointingSetup setup_;
    PointingQuery current_; // the list shown: sData1, or one piece in the amount search
    QList<PointingRow> rows_;
    QHash<QString, QList<qsizetype>> rowsOfPiece_; // indexes in rows_, in order
    QStringList pieces_;
    QHash<QString, double> totals_;
    QHash<QString, qint64> firstNums_;
    QSet<qint64> pointed_;
    // RBQTMP joined with RBQ by piece: the lines pointed and their amounts, so that pointing or
    // unpointing a piece changes the totals without reading the whole pointing again.
    QHash<QString, QList<std::pair<qint64, double>>> pointedByPiece_;
    double listTotal_ = 0;
    double totalPointe_ = 0;
    std::unique_ptr<platform::db::NativeStatement> heldInsert_;
};

// The statement date leaving its field: "" when it may stand, otherwise the message (its title
// in title). text is rewritten as DD/MM/YYYY when it is a date.
QString CheckStatementDate(QString& text, const QDate& limitDate, QString& title);

} // namespace kvb
