// The lines of a client account as its "Historique" tab lists them when its archived years may come
// first: the tab-separated text rows of the entry-list builder read into cells, the look of each
// cell (archive lines grey, held and advance lines, other currency, negative amounts, pointed
// pieces) and the copy of the rows shown to the clipboard.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// The seventeen cells of a row: those of the account's entries grid, then DEV and the origin.
enum ClientLineColumn {
    ClNoEcr, ClDate, ClJl, ClCompte, ClPiece, ClLibelle, ClDebit, ClCredit, ClMontant, ClSolde, ClMt, ClAvance,
    ClNumCpt, ClNum, ClNumJrl, ClDev, ClOrigin, ClientLineColumns
};

// Where a line comes from.
constexpr int ClientLineArchive = 1;
constexpr int ClientLineOpenYear = 2;

struct ClientLine {
    QStringList cells; // ClientLineColumns texts, amounts as plain numbers
    QString pointage;  // the pointing date of the piece, "" when none

    double Number(int column) const;
    qint32 Num() const { return qint32(Number(ClNum)); }
    int Origin() const { return int(Number(ClOrigin)); }
    QDate Date() const;
    // A line of an entry (grouping and total rows have no positive number in column 0).
    bool IsEntryLine() const { return Number(ClNoEcr) > 0; }
};

// One row per CR-separated piece of text; a row missing cells gets empty ones. The pointing date of
// each piece is looked up with the line's date.
std::vector<ClientLine> ReadClientLines(const QString& text);

// The text a cell shows: "SAS" for a held line's number, the pointing date after a short piece,
// amounts in the amount format.
QString ClientLineCellText(const ClientLine& line, int column);

// The look of a cell; colours invalid for the grid's own.
struct ClientLineLook {
    QColor text;
    QColor background;
};
ClientLineLook ClientLineCellLook(const ClientLine& line, int column);

// "Copier les écritures" on these rows, in the order shown: number, date, journal, label (a blank
// before a leading "-"), the amount or the debit and credit, the balance; CR LF between lines.
QString ClientLinesClipboardText(const std::vector<ClientLine>& lines, bool debitCredit);

} // namespace kvb
