// A temporary program tree with the print engine's paths set, and the sample job the renderer,
// preview and PDF tests draw: a ledger-like first page with every drawing kind, a letter page in
// RTF, and a short third page, with a section bookmark on pages 1 and 2.
#pragma once

#include "../support/temptree.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace kvbtest {

// A small picture: a red and a blue quarter on white.
inline QImage SamplePictureImage()
{
    // Quarters are 20 by 10: red at the top left, blue at the bottom right. The picture is not
    // symmetric, so one drawn upside down or mirrored shows.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 20, 10, QColor(200, 0, 0));
    painter.fillRect(20, 10, 20, 10, QColor(0, 0, 200));
    // Painting ends before the image is handed back, so no painter is still active on it.
    painter.end();
    return picture;
}

// Base of the tests that draw a job: SetUp prepares the folders and the engine, then a test calls
// writeSampleJob and renders what it left. The engine and the work folder outlive a test, so what
// is changed on them must be put back in TearDown.
class RenderJobTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        // If the folder cannot be made, the rest of SetUp is skipped and the test body does not
        // run, but TearDown still does.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("temp/KVB"))));
        // The work folder exists and is set by the time InitPrintJobPaths runs; keep this order.
        platform::ProgramFolders::setWork(path(QStringLiteral("temp/KVB")));
        kvb::InitPrintJobPaths();
        kvb::PrintJobEngine().PrinterDeviceName = QStringLiteral("Imprimante de test");
    }

    void TearDown() override
    {
        kvb::PrintJobEngine().PrinterDeviceName.clear();
        // SetUp does not touch the orientation; it is put back here for a test that changed it.
        kvb::PrintJobEngine().PageOrientation = 1;
        platform::ProgramFolders::setWork(QString());
        // The base comes last, once nothing set here points into the temporary tree.
        TempTreeTest::TearDown();
    }

    // A small picture file: four coloured quarters.
    QString writeSamplePicture()
    {
        const QImage picture = SamplePictureImage();
        const QString file = path(QStringLiteral("data/Anx/logo.png"));
        // QImage::save does not create folders, so the parent is made first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // EXPECT and not ASSERT: a fatal check can stand only in a function returning void.
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    static QByteArray sampleLetterRtf()
    {
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
               "{\\colortbl ;\\red0\\green0\\blue160;}"
               "\\pard\\qr\\f0\\fs20 Paris, le 14 d\\'e9cembre 2026\\par"
               "\\pard\\sb240\\f1\\fs24 Ma\\'eetre,\\par"
               "\\pard\\sb120\\qj Nous vous adressons ci-joint le {\\b relev\\'e9 de compte} de votre client, "
               "arr\\'eat\\'e9 au 14 d\\'e9cembre 2026, ainsi que le d\\'e9tail des {\\i provisions} "
               "re\\'e7ues.\\par"
               "\\trowd\\trgaph70\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx2400\\cellx6000\\cellx8400"
               "\\pard\\intbl\\fs20 Date\\cell Libell\\'e9\\cell\\qr Montant\\cell\\row"
               "\\trowd\\trgaph70\\cellx2400\\cellx6000\\cellx8400"
               "\\pard\\intbl 02/12/2026\\cell Provision sur frais\\cell\\qr 1\\~500,00\\~\\u8364?\\cell\\row"
               "\\pard\\sb240\\fs24{\\cf1 Veuillez agr\\'e9er, Ma\\'eetre, nos salutations distingu\\'e9es.}\\par}";
    }

    // The sample job, closed at JobPath.
    void writeSampleJob()
    {
        using namespace kvb;
        const QString picture = writeSamplePicture();
        OpenPrintJob(QStringLiteral("Grand livre: exercice 2026"));
        // The section is added before the page it marks is opened. The third page opens without
        // one and so has no bookmark of its own.
        AddPrintJobSection(QStringLiteral("Grand livre"));
        NewPrintPage();
        // Font and colour stay in force for the text that follows until they are set again, so the
        // order of these calls matters.
        PrintJobFont(QStringLiteral("Arial"), 14, true, false, false);
        PrintJobText({0, 0, 740, 30}, QStringLiteral("GRAND LIVRE DES COMPTES"), PrintJobAlign::Centre);
        PrintJobFont(QStringLiteral("Arial"), 9, false, false, true);
        PrintJobText({0, 30, 740, 45}, QStringLiteral("Etude de Maître Dupont - édité le 14/12/2026"),
                     PrintJobAlign::Right);
        // Boxes are drawn before the text that lies on them; the other way round they would cover
        // it.
        PrintJobGreyBox({0, 60, 740, 80});
        PrintJobFont(QStringLiteral("Courier New"), 10, true, false, false);
        PrintJobText({5, 60, 100, 80}, QStringLiteral("Date"), PrintJobAlign::Left);
        PrintJobText({100, 60, 500, 80}, QStringLiteral("Libellé"), PrintJobAlign::Left);
        PrintJobText({500, 60, 735, 80}, QStringLiteral("Montant"), PrintJobAlign::Right);
        PrintJobFont(QStringLiteral("Courier New"), 10, false, false, false);
        for (int i = 0; i < 12; ++i) {
            // Rectangles are left, top, right, bottom. Rows are 20 high from 85: the last, i = 11,
            // runs from 305 to 325, which is the bottom of the frame drawn after the loop.
            const int top = 85 + i * 20;
            // Shades every second row, starting with the second.
            if (i % 2 == 1)
                PrintJobLightBox({0, top, 740, top + 20});
            // Padded to two digits, so i = 0 gives 01/12/2026 and i = 11 gives 12/12/2026.
            PrintJobText({5, top, 100, top + 20}, QStringLiteral("%1/12/2026").arg(i + 1, 2, 10, QChar(u'0')),
                         PrintJobAlign::Left);
            PrintJobText({100, top, 500, top + 20}, QStringLiteral("Provision acte n° %1 & frais").arg(100 + i),
                         PrintJobAlign::Left);
            // Amounts run from 1250,00 to 15000,00, so their widths differ and right alignment can
            // be seen.
            PrintJobText({500, top, 735, top + 20}, QStringLiteral("%1,00").arg(1250 * (i + 1)),
                         PrintJobAlign::Right);
            PrintJobLine(0, top + 20, 740, top + 20);
        }
        PrintJobFrame({0, 60, 740, 325});
        // Red is the low byte: 0x0000C0 is a red of 192, not a blue.
        PrintJobColor(0x0000C0);
        PrintJobFont(QStringLiteral("Times New Roman"), 11, false, true, false);
        PrintJobText({0, 340, 360, 420},
                     QStringLiteral("Un texte long qui passe à la ligne dans son rectangle,\r\nécrit en rouge "
                                    "et souligné, pour vérifier le retour à la ligne."),
                     PrintJobAlign::WordWrap);
        PrintJobColorLine(380, 340, 740, 420);
        // Back to black, or the frame and text below would be red as well.
        PrintJobColor(0);
        PrintJobDottedFrame({380, 440, 740, 520});
        PrintJobFontStrike(QStringLiteral("Tahoma"), 12, false, false, false, true);
        PrintJobText({380, 440, 740, 520}, QStringLiteral("Annulé"), PrintJobAlign::Centre);
        // The picture is 40 by 20 and both boxes are twice as wide as high (160 by 80, 80 by 40),
        // so it fills them without being distorted.
        PrintJobPicture({0, 440, 160, 520}, picture, true);
        PrintJobPictureFit({180, 440, 260, 480}, picture, false);
        EndPrintPage();

        AddPrintJobSection(QStringLiteral("Courrier"));
        NewPrintPage();
        PrintJobRtf({40, 40, 700, 700}, QString::fromLatin1(sampleLetterRtf()), 0, -1);
        EndPrintPage();

        NewPrintPage();
        PrintJobFont(QStringLiteral("Arial"), 10, false, false, false);
        PrintJobText({0, 0, 740, 20}, QStringLiteral("Dernière page"), PrintJobAlign::Left);
        EndPrintPage();
        // The job can be read from its file once closed, so this comes after the last page is
        // ended.
        ClosePrintJob();
    }
};

} // namespace kvbtest
