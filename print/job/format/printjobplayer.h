// Reading a closed job file back: its header, its section bookmarks and its pages, played record
// by record into a sink (the renderer, the preview, the PDF writer, the copy job, tests). A
// damaged or truncated file raises error 321 (PrintJobDamagedError) with a French text; a missing
// one raises 53.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <memory>

namespace kvb {

// What a player calls for each page and record. Every hook does nothing by default, so a sink
// overrides only what it draws.
class PrintJobSink {
public:
    virtual ~PrintJobSink() = default;

    virtual void beginPage(qint16 page);
    virtual void endPage(qint16 page);

    // Every record of the page in file order, values as stored. The default hands it to the hook
    // of its kind below (PlayPrintJobRecord); a sink that works on raw records (the renderer's
    // scaling and landscape shift) overrides this one.
    virtual void record(const PrintJobRecord& record);

    virtual void text(const PrintJobRect& rect, const QString& text, qint32 flags);                // 1
    virtual void frame(const PrintJobRect& rect);                                                   // 2
    virtual void font(const QString& name, qint32 size, bool bold, bool italic, bool underline);    // 3
    virtual void color(qint32 rgb);                                                                 // 4
    virtual void line(qint32 x1, qint32 y1, qint32 x2, qint32 y2);                                  // 5
    virtual void picture(const PrintJobRect& rect, const QByteArray& bytes, bool framed);           // 6
    virtual void rtf(const PrintJobRect& rect, const QByteArray& rtf, qint32 first, qint32 end);    // 8
    virtual void dottedFrame(const PrintJobRect& rect);                                             // 12
    virtual void lightBox(const PrintJobRect& rect);                                                // 14
    virtual void greyBox(const PrintJobRect& rect);                                                 // 15
    virtual void pictureFit(const PrintJobRect& rect, const QByteArray& bytes, bool framed);        // 16
    virtual void rtfClip(const PrintJobRect& rect, const QByteArray& rtf, qint32 first, qint32 end); // 18
    virtual void fontStrike(const QString& name, qint32 size, bool bold, bool italic, bool underline,
                            bool strikethrough);                                                    // 23
    virtual void colorLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);                             // 25
    virtual void rtfEditor(const PrintJobRect& rect, const QByteArray& rtf, qint32 first, qint32 end); // 58
    virtual void pictureScaled(const PrintJobRect& rect, const QByteArray& bytes, bool framed);     // 66
    virtual void rtfEditorClip(const PrintJobRect& rect, const QByteArray& rtf, qint32 first,
                               qint32 end);                                                         // 68
    // A kind not in the list: skipped by default.
    virtual void otherRecord(const PrintJobRecord& record);
};

class PrintJobDecoder;

// A job file held open to read its pages in any order: where each page starts is remembered once
// found, so a print or preview loop never walks the pages before it again. The file must not
// change while the reader lives.
class PrintJobReader {
public:
    explicit PrintJobReader(const QString& jobPath);
    ~PrintJobReader();
    PrintJobReader(const PrintJobReader&) = delete;
    PrintJobReader& operator=(const PrintJobReader&) = delete;

    // The header as stored.
    const PrintJobHeader& header() const { return header_; }
    // The records of page n (from 1); an n outside 1 to the page count raises error 9.
    QList<PrintJobRecord> page(int n);

private:
    QString path_;
    QFile file_;
    std::unique_ptr<PrintJobDecoder> decoder_;
    PrintJobHeader header_;
    QList<qint64> pageStarts_; // where the length of page i + 1 lies
};

// Calls the sink's hook for the record's kind.
void PlayPrintJobRecord(const PrintJobRecord& record, PrintJobSink& sink);

// The header as stored (an empty title stays empty; readers that show it put DefaultJobTitle in
// its place, see OpenPrintJobForRead).
PrintJobHeader ReadPrintJobFileHeader(const QString& jobPath);

// The records of page n (from 1) of the job; an n outside 1 to the page count raises error 9.
// Walks the pages before it: a loop over the pages of a job holds a PrintJobReader instead. Tests alone: the tests read one page of a job.
QList<PrintJobRecord> ReadPrintJobPage(const QString& jobPath, int page);

// Plays pages fromPage to toPage (toPage 0: the last page), kept within 1 to the page count: a
// range with toPage < fromPage plays nothing. Each page is read whole and checked before its
// first record is played, so a damaged page raises before the sink sees any of it.
void PlayPrintJob(const QString& jobPath, PrintJobSink& sink, int fromPage = 1, int toPage = 0);

// The companion ini of a job: the job path with its last four characters replaced by ".ini".
QString PrintJobIniPath(const QString& jobPath);

// The section bookmarks "JOB" / "SECTION1" … "SECTION<COUNT>" of the job's companion ini, in
// order; missing or empty keys are left out, and a value without a TAB (or with no number after
// it) gives page 0.
QList<PrintJobSection> ReadPrintJobSections(const QString& jobPath);

} // namespace kvb
