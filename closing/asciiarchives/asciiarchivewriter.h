// Writes the three files of the "Archives ASCII" of the open year up to a processing date into a
// folder: IDEN<year>.TXT, PLAN<year>.TXT and ECRI<year>.TXT (Windows-1252, CR LF), the fee
// journal's lines broken down into the fee-note lines behind them, and ECRI cut into parts
// ECRI<year>01.TXT… when the files do not fit the volume.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

struct AsciiArchiveRequest {
    QDate date;           // the processing date
    QString deeds;        // the number of deeds in the register, as typed
    QString successions;  // the number of succession declarations, as typed
    qint64 volumeLimit = 0; // bytes a volume holds; 0 for no split
    QDate today;
    std::function<void()> splitting; // told before ECRI is cut into volumes
};

struct AsciiArchiveFiles {
    QString iden, plan, ecri; // native paths
    QStringList parts;        // the ECRI parts when it was cut, in order
    bool stopped = false;
};

// Told every few hundred lines with the share of accounts done, the account's name and the line's
// date; answering true stops the account loop (what was written still makes the files).
using AsciiArchiveProgress = std::function<bool(double share, const QString& account, const QDate& date)>;

// The year of the files' names: the processing date's.
QString AsciiArchiveYear(const QDate& date);

AsciiArchiveFiles WriteAsciiArchiveFiles(const QString& folder, const AsciiArchiveRequest& request, const AsciiArchiveProgress& progress);

// Cuts ECRI into parts of at most limit bytes, the first counting planSize + 200 as used, each
// line counting its length and CR LF; their paths.
QStringList SplitAsciiEcri(const QString& ecri, qint64 planSize, qint64 limit);

} // namespace kvb
