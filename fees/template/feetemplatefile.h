// The text file of a fee template (".can") or project (".pro"): a project's header of "KEY=value"
// lines ended by "***", then the body: "DEC=" and "SEP=" (the writer's decimal and thousands
// marks), comment lines beginning "'", "EXIT=" and the fee lines ("account.field;field;...",
// the "." being the 9th character). Read in Windows-1252; lines end in CR LF (LF alone is taken).
// The fee window and the template editor both read through here and apply their own rules.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kvb {

struct FeeFileLine {
    QString account; // the text before the first "."
    QString rest;    // everything after it, not split
    QString text;    // the whole line as read
};

struct FeeTemplateFile {
    // A French message naming the file when it could not be opened or is not a template or
    // project text (binary bytes, a last line cut short); then nothing below is set.
    QString error;
    // A project whose header has no "***": every line was header, no fee line (a warning).
    QString warning;
    QList<std::pair<QString, QString>> header; // key, value (not trimmed), in file order
    bool headerEnded = false;
    QChar storedDecimal;   // the DEC= mark, else the current one
    QChar storedThousands; // the SEP= mark, else the current one
    bool hasExit = false;
    QString exitRule; // the EXIT= value, trimmed
    QList<FeeFileLine> lines;

    // The value of the last header line of that key; empty when absent.
    QString HeaderValue(const QString& key) const;
    bool HasHeader(const QString& key) const;
};

// Reads the file (any path text of the system); project: a header comes first.
FeeTemplateFile ReadFeeTemplateFile(const QString& path, bool project);

// The fields of a fee line after its account: count fields cut at ";" and trimmed, missing ones
// empty; with keepTail the last one is everything after the previous ";", untouched.
QStringList SplitFeeFields(const QString& rest, int count, bool keepTail = false);

// The decimal and thousands marks numbers are written with: the office's French ones, else the
// machine's own.
void CurrentNumberMarks(bool french, QChar& decimal, QChar& thousands);

// A number text of a file whose writer used the thousands mark storedThousands and the decimal
// mark storedDecimal, in the current marks; its length never changes.
QString LocalizeStoredNumber(const QString& text, QChar storedThousands, QChar storedDecimal, bool french);

} // namespace kvb
