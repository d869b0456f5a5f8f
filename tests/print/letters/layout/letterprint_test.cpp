/*
 * Prints letters through the whole chain, from merged fields and RTF to job records, PDF text and
 * page images. The first tests read the job's records to check the letterhead, the footer and the
 * text range of each page; the later ones build a document, merge it, print it and look at the
 * result. The footer text set by the fixture serves as a marker for pages that carry the office's
 * details. Preferences and accounts must be stored before the merge or the printing that uses
 * them.
 */
#include "print/letters/layout/letterprint.h"
#include "print/letters/merge/lettermerge.h"
#include "print/output/pdfoutput.h"
#include "print/render/rtfwriter.h"
#include "tests/print/pdftext.h"
#include "print/letters/merge/letterprefs.h"
#include "print/letters/layout/textruns.h"
#include "print/layout/letterhead.h"
#include "print/render/renderpage.h"
#include "tests/print/imagecompare.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "tests/print/letters/lettersdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace letterprinttest {

using kvb::Pref;

class LetterPrintTest : public kvbtest::LettersDbTest {
protected:
    void SetUp() override
    {
        LettersDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        setPref(kvb::letterpref::BasDePage1, QStringLiteral("SCP MARTIN - Notaires"));
    }

    void TearDown() override
    {
        kvbtest::StopPrintEngine();
        LettersDbTest::TearDown();
    }

    // The records of the job, RTF texts left out, for a letter of `lines` paragraphs.
    QStringList printed(int lines)
    {
        // Each paragraph ends with \par, so the number of lines decides how many pages the letter
        // fills. The size \fs24 is in half-points, that is 12 points.
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
        for (int n = 1; n <= lines; ++n)
            rtf += "Ligne " + QByteArray::number(n) + "\\par ";
        rtf += "}";
        kvb::OpenPrintJob(QStringLiteral("Courrier"));
        // No page is opened here: PrintLetterPages starts and ends the pages itself, as many as
        // the text needs.
        kvb::PrintLetterPages(rtf, 620, path(QStringLiteral("letters")));
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList calls;
        for (QString call : sink.calls)
            calls << call.replace(QRegularExpression(QStringLiteral(" \\[\\{.*\\}\\] ")), QStringLiteral(" "));
        return calls;
    }
};

TEST_F(LetterPrintTest, WithoutLetterheadOnlyTheBody)
{
    setPref(kvb::letterpref::ImprimerCourriersSansEntete, QStringLiteral("0"));
    setPref(kvb::letterpref::EnteteEtPiedPersonnalise, QStringLiteral("1"));
    const QStringList calls = printed(3);
    // One clipped body record whose range starts at character 0; with no font record on the page,
    // neither letterhead nor footer was drawn.
    EXPECT_EQ(calls.filter(QStringLiteral("rtfClip 135,165,740,890 0-")).size(), 1) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls.filter(QStringLiteral("font")).isEmpty());
}

TEST_F(LetterPrintTest, ALongLetterHasTheLetterheadAndFooterOnItsFirstPageOnly)
{
    setPref(kvb::letterpref::ImprimerCourriersSansEntete, QStringLiteral("1"));
    const QStringList calls = printed(120);
    const qsizetype secondPage = calls.indexOf(QStringLiteral("page 2"));
    // Fails here if there is no second page, since indexOf would give -1 and the split below would
    // mean nothing.
    ASSERT_GT(secondPage, 0) << calls.join(u'\n').toStdString();
    const QStringList first = calls.mid(0, secondPage);
    const QStringList rest = calls.mid(secondPage);
    EXPECT_FALSE(first.filter(QStringLiteral("SCP MARTIN - Notaires")).isEmpty());
    EXPECT_EQ(first.filter(QStringLiteral("rtfClip")).size(), 1);
    EXPECT_TRUE(rest.filter(QStringLiteral("SCP MARTIN")).isEmpty());
    // The clipped body record belongs to the first page; the later pages use another kind of rtf
    // record, which the pattern "^rtf" below also catches.
    EXPECT_TRUE(rest.filter(QStringLiteral("rtfClip")).isEmpty());
    // The pages follow each other: each range starts where the previous one ended.
    QList<int> bounds;
    for (const QString& call : calls.filter(QRegularExpression(QStringLiteral("^rtf")))) {
        // A record ends with its range as "start-end", where the end may be negative: -1 means up
        // to the end of the text.
        const QRegularExpressionMatch range = QRegularExpression(QStringLiteral("(\\d+)-(-?\\d+)$")).match(call);
        bounds << range.captured(1).toInt() << range.captured(2).toInt();
    }
    // Two bounds per record, so four stand for at least two pages.
    ASSERT_GE(bounds.size(), 4);
    EXPECT_EQ(bounds.first(), 0);
    EXPECT_EQ(bounds.last(), -1);
    // Odd places hold ends and the next even place holds the following start. With bounds 0, 900,
    // 900, -1 the loop compares the two 900s and stops before the final -1, which has no
    // successor. A gap would lose text between pages and an overlap would print it twice.
    for (qsizetype i = 1; i + 1 < bounds.size(); i += 2)
        EXPECT_EQ(bounds.at(i), bounds.at(i + 1));
}

TEST_F(LetterPrintTest, AMergedTwoPageLetterPrintsEveryLineOnceAndTheLetterheadOnPageOne)
{
    setPref(kvb::letterpref::ImprimerCourriersSansEntete, QStringLiteral("1"));
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    QTextDocument letter;
    QTextCursor cursor(&letter);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(11);
    cursor.insertText(QStringLiteral("[ADR1]"), format);
    for (int n = 1; n <= 70; ++n) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Ligne %1 du courrier").arg(n), format);
    }
    // The merge changes the document in place, so it has to run before the document is written as
    // RTF.
    kvb::MergeLetterFields(letter, {account, 0, 0}, false, QString());
    kvb::OpenPrintJob(QStringLiteral("Courrier"));
    kvb::PrintLetterPages(kvb::WriteRtfDocument(letter), 620, path(QStringLiteral("letters")));
    kvb::ClosePrintJob();
    const QString pdf = path(QStringLiteral("work/courrier.pdf"));
    kvb::WritePrintJobPdf(pdf, true, 0, 0);

    const QString text = kvbtest::PdfText(pdf);
    // The extracted text separates pages with a form feed, so the first part is page one.
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(kvbtest::PdfPageCount(text), 2) << text.toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("SCP MARTIN"))) << pages.at(0).toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("M. DUPONT")));
    for (qsizetype page = 1; page < pages.size(); ++page)
        EXPECT_FALSE(pages.at(page).contains(QStringLiteral("SCP MARTIN"))) << page;
    // Exactly one match per line shows that no line is lost or repeated at the page break. The
    // words around the number keep "Ligne 1" from matching "Ligne 11".
    for (int n = 1; n <= 70; ++n)
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Ligne %1 du courrier").arg(n))), 1) << n;
}

// A letter of two pages: the fields of the recipient, then numbered lines.
QTextDocument* referenceLetter(QTextDocument& letter, const QString& fields, int lines)
{
    QTextCursor cursor(&letter);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(11);
    cursor.insertText(fields, format);
    for (int n = 1; n <= lines; ++n) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Ligne %1 du courrier").arg(n), format);
    }
    // Gives back the caller's own document, so that the call can be nested in the merge; nothing
    // is allocated and the caller keeps ownership.
    return &letter;
}

TEST_F(LetterPrintTest, AMergedLetterAndADas2PageMatchTheirReferenceImages)
{
    setPref(kvb::letterpref::ImprimerCourriersSansEntete, QStringLiteral("1"));
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 1234.5);
    QTextDocument letter;
    kvb::MergeLetterFields(*referenceLetter(letter, QStringLiteral("[ADR1] [ADR5] [SLD]"), 60), {account, 0, 0}, false,
                           QString());
    kvb::OpenPrintJob(QStringLiteral("Courrier"));
    kvb::PrintLetterPages(kvb::WriteRtfDocument(letter), 620, path(QStringLiteral("letters")));
    kvb::ClosePrintJob();
    // Both pages are rendered before the next job is opened, because the call takes a page number
    // but no job and so depends on the current one.
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvb::RenderPrintJobPageImage(1, 1), QStringLiteral("letter-merged-page1.png")));
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvb::RenderPrintJobPageImage(2, 1), QStringLiteral("letter-merged-page2.png")));

    const int third = addThirdParty(QStringLiteral("DURAND"), true);
    addLine(0, 5, QDate(2026, 2, 1), QString(), QStringLiteral("DH/DURAND honoraires"), -1400);
    QTextDocument das2;
    kvb::MergeLetterFields(*referenceLetter(das2, QStringLiteral("[ADR1] [ADR5] [MTDAS2]"), 12), {0, third, 0}, false,
                           QString());
    kvb::OpenPrintJob(QStringLiteral("Courrier"));
    // Here the page is composed by hand, so it must be opened and closed explicitly. The body is
    // drawn straight from the document as text runs, without going through RTF, inside the
    // rectangle computed from the same 620 that the letter above was printed with.
    kvb::NewPrintPage();
    kvb::PrintJobLetterhead();
    kvb::PrintLetterFooter();
    kvb::PrintRtfTextRuns(das2, kvb::LetterBodyRect(620));
    kvb::EndPrintPage();
    kvb::ClosePrintJob();
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvb::RenderPrintJobPageImage(1, 1), QStringLiteral("letter-das2-page1.png")));
}

} // namespace letterprinttest
