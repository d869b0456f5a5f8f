// The fixed-width records of the profession's "Archives ASCII": the identification lines (IDEN),
// the chart of accounts (PLAN, 95 characters) and the entries (ECRI, 191 characters).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

// Left-aligned, padded with blanks or cut to width.
QString AsciiText(const QString& text, int width);
// Right-aligned, padded with zeros to width.
QString AsciiNumber(qint64 value, int width);
// CLASSE and NCPT run together, padded on the right with "0" to 12 characters.
QString AsciiAccountNumber(const QString& classe, const QString& ncpt);
// A text without its CR and LF.
QString AsciiOneLine(const QString& text);

// The date a first line stands for: the date after "R*" of a carried-forward line ("R*15/03/2023
// ..."), otherwise its own date.
QDate AsciiFirstLineDate(const QString& label, const QDate& date);

// firstEntry 0 and an invalid date when the account has no line.
QString AsciiPlanRecord(const QString& classe, const QString& ncpt, const QString& label, qint64 firstEntry, const QDate& firstDate);

struct AsciiEcriLine {
    QDate date;
    qint64 entry = 0;
    QString label;
    QString account;        // the line's account, as AsciiAccountNumber writes it
    QString journalAccount; // its journal's, twelve zeros when the journal has no row
    double amount = 0;      // credit positive
    int journal = 0;
    QString feeNote;        // the fee note of a fee-note line, empty otherwise
    QString piece;
};
QString AsciiEcriRecord(const AsciiEcriLine& line);

// IDEN lines 6 to 10: the ECRI parts (1 when not split), the two counts as typed, the run's day.
QStringList AsciiIdenTail(int ecriParts, const QString& deeds, const QString& successions, const QDate& today);

} // namespace kvb
