// The pages of a letter of the RTF editor in the open print job: the letterhead picture scaled to
// 97 % of the page on the first page (and the page-2 picture on the next ones, when the office has
// one), the text in the page's margins below it, each page a range of the letter's characters
// (kind 58).
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QString>
#include <functional>

namespace kvb {

struct RtfLetterMargins {
    // In page units (1/96 inch).
    double left = 0;
    double right = 0;
    double bottom = 0;
};

// The letterhead picture's rectangle: the picture's proportions at 97 % of the page's height,
// centred on 97 % of its width.
PrintJobRect LetterheadPictureRect(int pictureWidth, int pictureHeight);

// pictures: native paths of the first page's letterhead picture and of the next pages', each used
// when it exists; textBelowPage2Picture: the text of a next page with a picture starts below it.
// page(n) is called before each page and stops the letter when it answers false. Answers the
// pages written.
int PrintRtfEditorLetter(const QString& rtf, const RtfLetterMargins& margins, const QString& firstPicture,
                         const QString& nextPicture, bool textBelowPage2Picture, const std::function<bool(int)>& page);

// 4.7 cm below a letterhead picture, 2 cm without, in page units.
int LetterTextTop(bool belowPicture);

} // namespace kvb
