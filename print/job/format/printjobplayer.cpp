/*
 * Reads job files page by page and hands their records to a sink. PlayPrintJob drives the whole
 * path: PrintJobReader finds and decodes a page, the sink's record receives each record, and its
 * default passes it to PlayPrintJobRecord, which unpacks the fields and calls the hook for the
 * kind. The reader owns the open file and shares its position with the decoder, so it seeks before
 * each page. Section bookmarks come separately from the companion ini and need no job file to be
 * opened.
 */
#include "print/job/format/printjobplayer.h"

#include "print/job/format/printjobformat.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QFile>

namespace kvb {

void PrintJobSink::beginPage(qint16) {}
void PrintJobSink::endPage(qint16) {}
// A sink that overrides this gets no calls to the hooks below unless it passes the record to
// PlayPrintJobRecord itself.
void PrintJobSink::record(const PrintJobRecord& record) { PlayPrintJobRecord(record, *this); }
void PrintJobSink::text(const PrintJobRect&, const QString&, qint32) {}
void PrintJobSink::frame(const PrintJobRect&) {}
void PrintJobSink::font(const QString&, qint32, bool, bool, bool) {}
void PrintJobSink::color(qint32) {}
void PrintJobSink::line(qint32, qint32, qint32, qint32) {}
void PrintJobSink::picture(const PrintJobRect&, const QByteArray&, bool) {}
void PrintJobSink::rtf(const PrintJobRect&, const QByteArray&, qint32, qint32) {}
void PrintJobSink::dottedFrame(const PrintJobRect&) {}
void PrintJobSink::lightBox(const PrintJobRect&) {}
void PrintJobSink::greyBox(const PrintJobRect&) {}
void PrintJobSink::pictureFit(const PrintJobRect&, const QByteArray&, bool) {}
void PrintJobSink::rtfClip(const PrintJobRect&, const QByteArray&, qint32, qint32) {}
void PrintJobSink::fontStrike(const QString&, qint32, bool, bool, bool, bool) {}
void PrintJobSink::colorLine(qint32, qint32, qint32, qint32) {}
void PrintJobSink::rtfEditor(const PrintJobRect&, const QByteArray&, qint32, qint32) {}
void PrintJobSink::pictureScaled(const PrintJobRect&, const QByteArray&, bool) {}
void PrintJobSink::rtfEditorClip(const PrintJobRect&, const QByteArray&, qint32, qint32) {}
void PrintJobSink::otherRecord(const PrintJobRecord&) {}

// The same fields change meaning with the kind: fonts carry their size and style flags in the
// rectangle's places, and a colour sits in Top. Flags are tested against 0, so the stored -1 and
// any other nonzero value count as true. Text and font names are decoded through text(), while
// pictures and RTF are passed on as raw bytes.
void PlayPrintJobRecord(const PrintJobRecord& r, PrintJobSink& sink)
{
    namespace K = PrintJobKind;
    switch (r.Kind) {
    case K::Text: sink.text(r.rect(), r.text(), r.Param1); break;
    case K::Frame: sink.frame(r.rect()); break;
    case K::Font: sink.font(r.text(), r.Left, r.Top != 0, r.Right != 0, r.Bottom != 0); break;
    case K::Color: sink.color(r.Top); break;
    case K::Line: sink.line(r.Left, r.Top, r.Right, r.Bottom); break;
    case K::Picture: sink.picture(r.rect(), r.Text, r.Param1 != 0); break;
    case K::Rtf: sink.rtf(r.rect(), r.Text, r.Param1, r.Param2); break;
    case K::DottedFrame: sink.dottedFrame(r.rect()); break;
    case K::LightBox: sink.lightBox(r.rect()); break;
    case K::GreyBox: sink.greyBox(r.rect()); break;
    case K::PictureFit: sink.pictureFit(r.rect(), r.Text, r.Param1 != 0); break;
    case K::RtfClip: sink.rtfClip(r.rect(), r.Text, r.Param1, r.Param2); break;
    case K::FontStrike:
        sink.fontStrike(r.text(), r.Left, r.Top != 0, r.Right != 0, r.Bottom != 0, r.Param1 != 0);
        break;
    case K::ColorLine: sink.colorLine(r.Left, r.Top, r.Right, r.Bottom); break;
    case K::RtfEditor: sink.rtfEditor(r.rect(), r.Text, r.Param1, r.Param2); break;
    case K::PictureScaled: sink.pictureScaled(r.rect(), r.Text, r.Param1 != 0); break;
    case K::RtfEditorClip: sink.rtfEditorClip(r.rect(), r.Text, r.Param1, r.Param2); break;
    default: sink.otherRecord(r); break;
    }
}

PrintJobReader::PrintJobReader(const QString& jobPath) : path_(jobPath), file_(platform::MapPath(jobPath))
{
    if (!file_.open(QIODevice::ReadOnly))
        platform::RaiseFileError(file_.fileName(), platform::FileAccess::Read);
    // Made only after the open succeeds, because the decoder takes the file's size in its
    // constructor. It keeps a reference to file_, which is declared before it and therefore
    // outlives it.
    decoder_ = std::make_unique<PrintJobDecoder>(file_, jobPath);
    header_ = decoder_->readHeader();
    // The header ends where page 1 begins, so the list is never empty and page() has a place to
    // start from.
    pageStarts_.append(file_.pos());
}

// Defined here because the header only declares PrintJobDecoder, and unique_ptr needs the complete
// type to delete it.
PrintJobReader::~PrintJobReader() = default;

QList<PrintJobRecord> PrintJobReader::page(int n)
{
    if (n < 1 || n > header_.PageCount)
        platform::Raise(platform::err::SubscriptOutOfRange,
                        QStringLiteral("L'impression \"%1\" n'a pas de page %2 (elle compte %3 page(s)).")
                            .arg(path_)
                            .arg(n)
                            .arg(header_.PageCount));
    // Entry n - 1 is the start of page n. On a fresh reader page(3) begins at entry 0, skips two
    // pages and records the starts of pages 2 and 3; a later page(2) seeks straight to entry 1.
    const qsizetype known = std::min<qsizetype>(n, pageStarts_.size());
    file_.seek(pageStarts_.at(known - 1));
    for (qsizetype walked = known; walked < n; ++walked) {
        decoder_->skipPages(1);
        pageStarts_.append(file_.pos());
    }
    QList<PrintJobRecord> records = decoder_->readPage();
    // Reading page n leaves the file at the start of page n + 1. It is appended only when page n's
    // start was the last entry, so rereading a page adds no duplicates and the order holds.
    if (pageStarts_.size() == n)
        pageStarts_.append(file_.pos());
    return records;
}

PrintJobHeader ReadPrintJobFileHeader(const QString& jobPath)
{
    return PrintJobReader(jobPath).header();
}

QList<PrintJobRecord> ReadPrintJobPage(const QString& jobPath, int page)
{
    return PrintJobReader(jobPath).page(page);
}

void PlayPrintJob(const QString& jobPath, PrintJobSink& sink, int fromPage, int toPage)
{
    PrintJobReader reader(jobPath);
    const int pageCount = reader.header().PageCount;
    const int first = std::max(fromPage, 1);
    // For a job of 5 pages, a request for 0 to 9 plays 1 to 5. A page count of 0 makes last 0, so
    // nothing is played.
    const int last = toPage == 0 ? pageCount : std::min(toPage, pageCount);
    for (int page = first; page <= last; ++page) {
        const QList<PrintJobRecord> records = reader.page(page);
        sink.beginPage(qint16(page));
        for (const PrintJobRecord& record : records)
            sink.record(record);
        sink.endPage(qint16(page));
    }
}

QString PrintJobIniPath(const QString& jobPath)
{
    // Cuts four characters whatever they are: "list.job" gives "list.ini", and a path of four
    // characters or fewer gives just ".ini".
    return jobPath.left(std::max<qsizetype>(jobPath.size() - 4, 0)) + QStringLiteral(".ini");
}

QList<PrintJobSection> ReadPrintJobSections(const QString& jobPath)
{
    const QString ini = PrintJobIniPath(jobPath);
    const int count = platform::GetPrivateProfileInt(QStringLiteral("JOB"), QStringLiteral("COUNT"), 0, ini);
    QList<PrintJobSection> sections;
    for (int n = 1; n <= count; ++n) {
        const QString value = platform::GetPrivateProfileString(QStringLiteral("JOB"),
                                                                QStringLiteral("SECTION%1").arg(n), QString(), ini);
        // Skipping leaves no gap in the result, so a section's place in the list may differ from
        // its number in the ini.
        if (value.isEmpty())
            continue;
        const qsizetype tab = value.indexOf(u'\t');
        PrintJobSection section;
        section.Title = tab < 0 ? value : value.left(tab);
        // "Summary", a TAB and "3" give the title "Summary" and page 3. The number is not compared
        // with the job's page count.
        section.Page = tab < 0 ? 0 : qint32(platform::Val(value.mid(tab + 1)));
        sections.append(section);
    }
    return sections;
}

} // namespace kvb
