/*
 * Prints one RTF text over as many pages as it needs in the open print job. The first page's text
 * rectangle, fixed once its picture has been tried, is measured a single time for the characters
 * at which pages start. Each page then draws the same RTF limited to its own range. The page
 * callback is asked before a page is opened, so a refusal leaves no empty page behind.
 */
#include "print/letters/rtf/rtfletterpages.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/render/renderrtf.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace kvb {

namespace {

// The page, A4 at 96 dots per inch, and the share of it the letterhead picture fills.
constexpr double rtfpagesWidth = 793;
constexpr double rtfpagesHeight = 1122;
constexpr double rtfpagesScale = 0.97;
// An inch holds 1440 twips and 96 page units, so one unit is 15 twips.
constexpr double rtfpagesTwipsPerUnit = 15;

int rtfpagesUnits(double cm)
{
    return int(std::lround(cm / 2.54 * 96.0));
}

// The picture drawn when its file exists; false otherwise.
bool rtfpagesPicture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Takes the size without decoding the picture. An unreadable file gives -1 by -1, which the
    // test below rejects; the test also keeps a zero height out of the division in
    // LetterheadPictureRect.
    const QSize size = QImageReader(path).size();
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    PrintJobPictureScaled(LetterheadPictureRect(size.width(), size.height()), path, false);
    return true;
}

} // namespace

PrintJobRect LetterheadPictureRect(int pictureWidth, int pictureHeight)
{
    const double height = rtfpagesScale * rtfpagesHeight;
    const double left = (rtfpagesScale * rtfpagesWidth - pictureWidth * height / pictureHeight) / 2;
    PrintJobRect rect;
    rect.Left = qint32(std::lround(left));
    rect.Top = 0;
    rect.Right = qint32(std::lround(rtfpagesScale * rtfpagesWidth + left));
    rect.Bottom = qint32(std::lround(height));
    return rect;
}

int LetterTextTop(bool belowPicture)
{
    return rtfpagesUnits(belowPicture ? 4.7 : 2);
}

int PrintRtfEditorLetter(const QString& rtf, const RtfLetterMargins& margins, const QString& firstPicture,
                         const QString& nextPicture, bool textBelowPage2Picture, const std::function<bool(int)>& page)
{
    if (!page(1))
        return 0;
    NewPrintPage();
    PrintJobRect text;
    text.Left = qint32(std::lround(margins.left));
    text.Right = qint32(std::lround(rtfpagesUnits(20.9) - margins.right));
    text.Bottom = qint32(std::lround(rtfpagesUnits(29.7) - margins.bottom));
    if (rtfpagesPicture(firstPicture)) {
        // Left and Bottom stay scaled on the following pages, where only Top is set again: a
        // bottom of 1123 becomes 1089.
        text.Left = qint32(std::lround(text.Left * rtfpagesScale));
        text.Bottom = qint32(std::lround(text.Bottom * rtfpagesScale));
        text.Top = LetterTextTop(true);
    } else {
        text.Top = LetterTextTop(false);
    }
    const QByteArray bytes = rtf.toLatin1();
    const int width = int((text.Right - text.Left) * rtfpagesTwipsPerUnit);
    const int height = int((text.Bottom - 20 - text.Top) * rtfpagesTwipsPerUnit);
    const QList<int> starts = RtfPageStarts(bytes, width, height);
    const int length = MeasureRtfRange(bytes, width, height, starts.last());
    int pages = 1;
    PrintJobRtfEditor(text, rtf, 0, starts.size() > 1 ? starts.at(1) : length);
    // A refusal here leaves the previous page open; the EndPrintPage after the loop closes it.
    for (qsizetype i = 1; i < starts.size() && page(pages + 1); ++i) {
        ++pages;
        EndPrintPage();
        NewPrintPage();
        text.Top = LetterTextTop(false);
        // The left operand draws the picture, so it must come first: the picture appears even when
        // the text does not start below it.
        if (rtfpagesPicture(nextPicture) && textBelowPage2Picture)
            text.Top = LetterTextTop(true);
        PrintJobRtfEditor(text, rtf, starts.at(i), i + 1 < starts.size() ? starts.at(i + 1) : length);
    }
    EndPrintPage();
    return pages;
}

} // namespace kvb
