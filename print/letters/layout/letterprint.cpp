#include "print/letters/layout/letterprint.h"
#include "print/letters/merge/letterprefs.h"

#include "core/records/prefs/prefs.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/letterhead.h"
#include "print/letters/merge/lettermerge.h"
#include "print/render/renderrtf.h"
#include "print/render/rtfreader.h"
#include "print/render/rtfwriter.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace kvb {

namespace {

// Page pixels are 15 twips.
constexpr int letterTwipsPerPixel = 15;
constexpr int letterBodyLeft = 135;
constexpr int letterBodyTop = 165;
constexpr int letterBodyBottom = 890;

// The office's own RTF file written whole in the rectangle; nothing when it is missing.
void letterCustomPart(const QString& file, const PrintJobRect& rect)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    PrintJobRtf(rect, platform::DecodeWindows1252(in.readAll()), 0, -1);
}

} // namespace

int PrintLetterFooter()
{
    const QString text = ReadPref(letterpref::BasDePage1) + QStringLiteral("\n\r") + ReadPref(letterpref::BasDePage2) +
                         QStringLiteral("\n\r") + ReadPref(letterpref::BasDePage3) + QStringLiteral("\n\r");
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    constexpr PrintJobRect footer{35, 950, 735, 1002};
    PrintJobText(footer, text, 17);
    return footer.Bottom;
}

PrintJobRect LetterBodyRect(int widthPixels)
{
    return {letterBodyLeft, letterBodyTop, letterBodyLeft + widthPixels - 15, letterBodyBottom};
}

void PrintLetterPages(const QByteArray& letterRtf, int widthPixels, const QString& lettersFolder)
{
    NewPrintPage();
    if (platform::Val(ReadPref(letterpref::ImprimerCourriersSansEntete)) != 0) {
        if (platform::Val(ReadPref(letterpref::EnteteEtPiedPersonnalise)) != 0) {
            const QDir templates(QDir(lettersFolder).filePath(QStringLiteral("Lettres-types")));
            letterCustomPart(templates.filePath(QStringLiteral("Entête")), {0, 0, widthPixels - 15, letterBodyBottom});
            letterCustomPart(templates.filePath(QStringLiteral("Pied de page")), {95, 940, 95 + widthPixels - 15, 1040});
        } else {
            PrintJobLetterhead();
            PrintLetterFooter();
        }
    }
    const PrintJobRect body = LetterBodyRect(widthPixels);
    const QList<int> starts = RtfPageStarts(letterRtf, (body.Right - body.Left) * letterTwipsPerPixel,
                                            (body.Bottom - body.Top) * letterTwipsPerPixel);
    const QString text = platform::DecodeWindows1252(letterRtf);
    for (qsizetype page = 0; page < starts.size(); ++page) {
        const int end = page + 1 < starts.size() ? starts.at(page + 1) : -1;
        if (page == 0) {
            PrintJobRtfClip(body, text, starts.at(page), end);
        } else {
            EndPrintPage();
            NewPrintPage();
            PrintJobRtf(body, text, starts.at(page), end);
        }
    }
    EndPrintPage();
}

void PrintMergedLetter(const QTextDocument& letter, const LetterRecipient& recipient, int widthPixels,
                       const QString& lettersFolder)
{
    QTextDocument merged;
    ReadRtfDocument(WriteRtfDocument(letter), merged);
    MergeLetterFields(merged, recipient, true, QString());
    PrintLetterPages(WriteRtfDocument(merged), widthPixels, lettersFolder);
}

} // namespace kvb
