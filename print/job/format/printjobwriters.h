// The record writers: each appends exactly one record to the current job (printjob.h). Texts are
// stored in Windows-1252; pictures as the bytes of their file, unchanged.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QString>

namespace kvb {

// flags: PrintJobAlign values and their sums.
void PrintJobText(const PrintJobRect& rect, const QString& text, qint32 flags);
void PrintJobFrame(const PrintJobRect& rect);
void PrintJobDottedFrame(const PrintJobRect& rect);
void PrintJobLightBox(const PrintJobRect& rect);
void PrintJobGreyBox(const PrintJobRect& rect);
void PrintJobLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
void PrintJobColorLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
// rgb: 0x00BBGGRR.
void PrintJobColor(qint32 rgb);

// Note the order: underline before italic. Also sets the measuring font of WrapPrintText.
void PrintJobFont(const QString& name, qint16 size, bool bold, bool underline, bool italic);
void PrintJobFontStrike(const QString& name, qint16 size, bool bold, bool underline, bool italic,
                        bool strikethrough);

// PrintJobPicture writes nothing when the file does not exist; the two others raise error 53.
// A picture file too large for a record is refused with error 6 and a French text.
void PrintJobPicture(const PrintJobRect& rect, const QString& picturePath, bool framed);
void PrintJobPictureFit(const PrintJobRect& rect, const QString& picturePath, bool framed);
void PrintJobPictureScaled(const PrintJobRect& rect, const QString& picturePath, bool framed);

// The character range first to end (the position just after the last character) of the RTF.
void PrintJobRtf(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end);
void PrintJobRtfClip(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end);
void PrintJobRtfEditor(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end);
void PrintJobRtfEditorClip(const PrintJobRect& rect, const QString& rtf, qint32 first, qint32 end); // tests alone: road missing: clipped RTF from the letter editor in print jobs

} // namespace kvb
