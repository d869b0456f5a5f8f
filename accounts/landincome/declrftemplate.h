// The text of the land-income declaration aid, Gestion\declrf.txt of the data folder, written in
// code page 850. Only the lines after "TXT" count, from the rubric numbered 210 to the one
// numbered 263; "MODE=L"/"MODE=GRAS" upper-case the lines that follow until "MODE=C"/"MODE=NORMAL".
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

struct DeclRfTemplateRow {
    QString number; // "210", empty for a line without a rubric number
    QString label;
    QString key;    // "RFL28", empty for a line without key
};

// What "[D1]" shows: the share on three digits right-aligned in four characters, four blanks for
// 0, three blanks and "x" when the lots' shares differ (share < 0).
QString DeclRfShareText(double share);

// The lines of the text file, decoded (a capital É read as E); none when it cannot be read.
QStringList ReadDeclRfTemplateLines(const QString& nativePath);

// The rows of the text; year: of the accounting date. A missing file gives no row.
std::vector<DeclRfTemplateRow> ReadDeclRfTemplate(const QString& nativePath, int year, double share);

// The rows from lines already decoded (one line each).
std::vector<DeclRfTemplateRow> DeclRfRows(const QStringList& lines, int year, double share);

} // namespace kvb
