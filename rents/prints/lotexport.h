// The export of every lot to "EXPORT-LOT.XLS" on the desktop: a tab-separated Windows-1252 file,
// one line of seventeen fields per lot in lot-number order, for opening in a spreadsheet.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

// The heading line's seventeen fields.
QStringList LotExportHeadings();

// The lines of every lot (headings aside), read in two queries; workDate decides "VACANT".
QList<QStringList> LotExportLines(platform::db::Database db, const QDate& workDate);

// The export file being written: Windows-1252, TAB between fields, CR LF after each line; a TAB,
// CR or LF inside a value becomes a blank. The old file is replaced only by a complete new one.
class LotExportFile {
public:
    explicit LotExportFile(const QString& path);
    ~LotExportFile();
    LotExportFile(const LotExportFile&) = delete;
    LotExportFile& operator=(const LotExportFile&) = delete;
    // False with the system's description in error.
    bool open(QString& error);
    void writeLine(const QStringList& fields);
    bool commit(QString& error);

private:
    struct Data;
    Data* d_;
};

// ExportLotsXls: the question, the file on the desktop with the progress window, the final
// message; nothing written on "Non".
void ExportLotsXls();

} // namespace kvb
