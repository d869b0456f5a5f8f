// The print job as the engine writes and reads it: the header at the start of a job file, the
// drawing records of its pages and the section bookmarks of its companion ini. Coordinates are
// page units of 1/96 inch from the top-left corner of the printable area; colours are Windows RGB
// values (0x00BBGGRR); flags are stored as -1 for true and 0 for false.
#pragma once

#include <QByteArray>
#include <QString>

namespace kvb {

// Record kinds. A reader meets other numbers too (files of other versions): players skip them.
namespace PrintJobKind {
inline constexpr qint16 Text = 1;            // rectangle, text, alignment flags in Param1
inline constexpr qint16 Frame = 2;           // rectangle outline
inline constexpr qint16 Font = 3;            // Left size, Top bold, Right italic, Bottom underline, Text name
inline constexpr qint16 Color = 4;           // Top colour
inline constexpr qint16 Line = 5;            // (Left, Top)-(Right, Bottom), black
inline constexpr qint16 Picture = 6;         // rectangle, picture file bytes, frame flag in Param1
inline constexpr qint16 Rtf = 8;             // rectangle, RTF source, characters Param1 to Param2
inline constexpr qint16 DottedFrame = 12;    // rectangle outline, dotted
inline constexpr qint16 LightBox = 14;       // rectangle filled with RGB(244, 244, 244)
inline constexpr qint16 GreyBox = 15;        // rectangle filled with RGB(192, 192, 192)
inline constexpr qint16 PictureFit = 16;     // as Picture, resized first on a screen target
inline constexpr qint16 RtfClip = 18;        // as Rtf, clipped less the top-left block
inline constexpr qint16 FontStrike = 23;     // as Font, strikethrough flag in Param1
inline constexpr qint16 ColorLine = 25;      // as Line, in the current drawing colour
inline constexpr qint16 RtfEditor = 58;      // as Rtf, laid out by the RTF editor
inline constexpr qint16 PictureScaled = 66;  // as PictureFit
inline constexpr qint16 RtfEditorClip = 68;  // as RtfEditor, clipped like RtfClip
} // namespace PrintJobKind

// Alignment flags of text records (sums allowed).
namespace PrintJobAlign {
inline constexpr qint32 Left = 0;
inline constexpr qint32 Centre = 1;
inline constexpr qint32 Right = 2;
inline constexpr qint32 WordWrap = 16;
} // namespace PrintJobAlign

// A rectangle passed to the record writers: (Left, Top)-(Right, Bottom) in page units.
struct PrintJobRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    bool operator==(const PrintJobRect&) const = default;
};

// At offset 0 of every job file; PageCount is 0 until the job is closed.
struct PrintJobHeader {
    QString PrinterName;
    QString Title;
    qint16 PageCount = 0;

    bool operator==(const PrintJobHeader&) const = default;
};

// One drawing instruction. Text holds the bytes as stored: Windows-1252 text, a font name, RTF
// source or the bytes of a picture file.
struct PrintJobRecord {
    qint16 Kind = 0;
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    QByteArray Text;
    qint32 Param1 = 0;
    qint32 Param2 = 0;
    qint32 Param3 = 0;

    PrintJobRect rect() const { return {Left, Top, Right, Bottom}; }
    // Text read as Windows-1252 (text, font name and RTF kinds).
    QString text() const;

    bool operator==(const PrintJobRecord&) const = default;
};

// The cleared state every writer starts from: kind 0, all numbers 0, no text.
void ClearPrintJobRecord(PrintJobRecord& record);

// How a true flag is stored.
constexpr qint32 PrintJobFlag(bool on) { return on ? -1 : 0; }

// A section bookmark of the companion ini: a title and the number of the section's first page.
struct PrintJobSection {
    QString Title;
    qint32 Page = 0;

    bool operator==(const PrintJobSection&) const = default;
};

} // namespace kvb
