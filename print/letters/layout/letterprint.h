// A merged letter laid out in the current print job: a new page, the letterhead and the footer
// (the standard ones or the office's own RTF files, as the parameters say), then the body page
// after page in the letter rectangle, the first page clipped, the next ones plain.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kvb {

struct LetterRecipient;

// The standard footer: parameters 19 to 21 in Arial 8, centred, at the foot of the page. Answers
// the footer's bottom.
int PrintLetterFooter();

// The rectangle of a letter's body on its pages, for an editor widthPixels wide.
PrintJobRect LetterBodyRect(int widthPixels);

// letterRtf: the merged letter; widthPixels: the editor's width in page pixels; lettersFolder:
// native path of the folder holding "Lettres-types\Entête" and "Lettres-types\Pied de page".
void PrintLetterPages(const QByteArray& letterRtf, int widthPixels, const QString& lettersFolder);

// A copy of the letter merged for the recipient (the letter itself is left as it is), laid out as
// PrintLetterPages does.
void PrintMergedLetter(const QTextDocument& letter, const LetterRecipient& recipient, int widthPixels,
                       const QString& lettersFolder);

} // namespace kvb
