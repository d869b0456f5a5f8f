/*
 * Each public call here builds one PrintJobRecord and passes it to WritePrintJobRecord. The record
 * starts in writersRecord with its kind and four coordinates; the writers then put texts and
 * picture bytes in Text and other values in the Param fields, and some kinds use the coordinate
 * fields for something other than a rectangle. Font calls also change the measuring font, so a
 * text must be wrapped after the font call it will be printed in.
 */
#include "print/job/format/printjobwriters.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobformat.h"
#include "print/job/format/printjobwrap.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

// The record is cleared before it is filled, so a field that a writer does not set holds its
// cleared value and not whatever was in memory.
PrintJobRecord writersRecord(qint16 kind, const PrintJobRect& rect)
{
    PrintJobRecord record;
    ClearPrintJobRecord(record);
    record.Kind = kind;
    record.Left = rect.Left;
    record.Top = rect.Top;
    record.Right = rect.Right;
    record.Bottom = rect.Bottom;
    return record;
}

// The rectangle fields carry two end points: Left and Top the first, Right and Bottom the second.
// They are not sorted, so x2 may be smaller than x1.
void writersLine(qint16 kind, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    WritePrintJobRecord(writersRecord(kind, {x1, y1, x2, y2}));
}

// A font has no rectangle, so its size goes into Left, bold into Top, italic into Right and
// underline into Bottom. The parameters come in another order, underline before italic; swapping
// either list mixes up the two styles.
void writersFont(qint16 kind, const QString& name, qint16 size, bool bold, bool underline, bool italic,
                 bool strikethrough)
{
    PrintJobRecord record = writersRecord(kind, {size, PrintJobFlag(bold), PrintJobFlag(italic),
                                                 PrintJobFlag(underline)});
    record.Text = platform::EncodeWindows1252(name);
    // Only the FontStrike kind carries the strikethrough flag; a plain Font record leaves Param1
    // cleared.
    if (kind == PrintJobKind::FontStrike)
        record.Param1 = PrintJobFlag(strikethrough);
    WritePrintJobRecord(record);
    // Reached only when the record was written: if the write throws, texts go on being measured in
    // the previous font. The order here is italic, then underline.
    SetPrintJobMeasureFont(name, size, bold, italic, underline, strikethrough);
}

// The picture file's bytes; a file too large for a record is refused before it is read.
QByteArray writersPictureBytes(const QString& picturePath)
{
    const QString native = platform::MapPath(picturePath);
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        platform::RaiseFileError(native, platform::FileAccess::Read);
    // The limit itself is still accepted. The message shows the path as the caller gave it, while
    // the file errors name the native path.
    if (file.size() > PrintJobMaxStringBytes)
        platform::Raise(platform::err::Overflow,
                        QStringLiteral("L'image \"%1\" est trop volumineuse pour être imprimée (%2 octets).")
                            .arg(picturePath)
                            .arg(file.size()));
    const QByteArray bytes = file.readAll();
    // readAll returns what it could read without raising anything, so a read that broke off shows
    // only as a size difference. Without this test a truncated picture would enter the job.
    if (bytes.size() != file.size())
        platform::RaiseFileError(native, platform::FileAccess::Read);
    return bytes;
}

// The bytes are read before the record is written, so a file that fails leaves no record behind.
void writersPicture(qint16 kind, const PrintJobRect& rect, const QString& picturePath, bool framed)
{
    PrintJobRecord record = writersRecord(kind, rect);
    record.Text = writersPictureBytes(picturePath);
    record.Param1 = PrintJobFlag(framed);
    WritePrintJobRecord(record);
}

// The range is stored as given, with end exclusive: first 0 and end 10 cover characters 0 to 9.
// The four RTF writers differ only in the kind they pass.
void writersRtf(qint16 kind, const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end)
{
    PrintJobRecord record = writersRecord(kind, rect);
    record.Text = platform::EncodeWindows1252(rtf);
    record.Param1 = first;
    record.Param2 = end;
    record.Param3 = 0;
    WritePrintJobRecord(record);
}

} // namespace

void PrintJobText(const PrintJobRect& rect, const QString& text, qint32 flags)
{
    PrintJobRecord record = writersRecord(PrintJobKind::Text, rect);
    record.Text = platform::EncodeWindows1252(text);
    record.Param1 = flags;
    WritePrintJobRecord(record);
}

void PrintJobFrame(const PrintJobRect& rect) { WritePrintJobRecord(writersRecord(PrintJobKind::Frame, rect)); }
void PrintJobDottedFrame(const PrintJobRect& rect) { WritePrintJobRecord(writersRecord(PrintJobKind::DottedFrame, rect)); }
void PrintJobLightBox(const PrintJobRect& rect) { WritePrintJobRecord(writersRecord(PrintJobKind::LightBox, rect)); }
void PrintJobGreyBox(const PrintJobRect& rect) { WritePrintJobRecord(writersRecord(PrintJobKind::GreyBox, rect)); }

void PrintJobLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2) { writersLine(PrintJobKind::Line, x1, y1, x2, y2); }
void PrintJobColorLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    writersLine(PrintJobKind::ColorLine, x1, y1, x2, y2);
}

// The colour travels in Top, and the other coordinates stay those of an empty rectangle. Pure red,
// for example, is 0x000000FF, so Top is 255.
void PrintJobColor(qint32 rgb)
{
    PrintJobRecord record = writersRecord(PrintJobKind::Color, {});
    record.Top = rgb;
    WritePrintJobRecord(record);
}

void PrintJobFont(const QString& name, qint16 size, bool bold, bool underline, bool italic)
{
    writersFont(PrintJobKind::Font, name, size, bold, underline, italic, false);
}

void PrintJobFontStrike(const QString& name, qint16 size, bool bold, bool underline, bool italic,
                        bool strikethrough)
{
    writersFont(PrintJobKind::FontStrike, name, size, bold, underline, italic, strikethrough);
}

// Only a missing file is passed over in silence; one that exists but cannot be opened still raises
// an error.
void PrintJobPicture(const PrintJobRect& rect, const QString& picturePath, bool framed)
{
    if (!QFileInfo::exists(platform::MapPath(picturePath)))
        return;
    writersPicture(PrintJobKind::Picture, rect, picturePath, framed);
}

// There is no test for the file here, so a missing picture reaches the open in writersPictureBytes
// and raises its error.
void PrintJobPictureFit(const PrintJobRect& rect, const QString& picturePath, bool framed)
{
    writersPicture(PrintJobKind::PictureFit, rect, picturePath, framed);
}

void PrintJobPictureScaled(const PrintJobRect& rect, const QString& picturePath, bool framed)
{
    writersPicture(PrintJobKind::PictureScaled, rect, picturePath, framed);
}

void PrintJobRtf(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end)
{
    writersRtf(PrintJobKind::Rtf, rect, rtf, first, end);
}

void PrintJobRtfClip(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end)
{
    writersRtf(PrintJobKind::RtfClip, rect, rtf, first, end);
}

void PrintJobRtfEditor(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end)
{
    writersRtf(PrintJobKind::RtfEditor, rect, rtf, first, end);
}

void PrintJobRtfEditorClip(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end)
{
    writersRtf(PrintJobKind::RtfEditorClip, rect, rtf, first, end);
}

} // namespace kvb
