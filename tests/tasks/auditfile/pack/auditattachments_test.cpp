// The attached documents of the second and third sendings: files named in "liste PJ.txt" copied or
// merged under their row's label, the register's last page, and a damaged list file.
#include "print/output/imagepdf.h"
#include "print/output/pdffiles.h"
#include "tasks/auditfile/pack/auditattachments.h"
#include "tests/support/qstringprint.h"
#include "tests/tasks/auditfile/auditfixture.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Fills a closing folder with PDF files and a "liste PJ.txt", generates the second or third
// sending, and examines the folder "Envoi N" that results. The list gives for each row's code a
// count and that many numbered file names; the request says which rows are ticked and under which
// label the file is sent. The helpers write the list as raw bytes so that the same path serves for
// sound and damaged lists. The remaining test covers the conversion of pictures to PDF.
class AuditAttachmentsTest : public kvbtest::AuditTest {
protected:
    // A PDF file of the closing folder with that many pages.
    void pdf(const QString& name, int pages = 1)
    {
        QPdfWriter writer(closingFolder + name);
        // Declared after the writer, so it is destroyed first and ends the document while the
        // writer still exists. It starts on page 1, hence a new page only from the second on.
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
        }
    }

    void list(const QByteArray& text)
    {
        QFile file(closingFolder + QStringLiteral("liste PJ.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    kvb::AuditDocumentsResult generate(int sending, std::vector<kvb::AuditAttachmentRow> rows = {})
    {
        kvb::AuditDocumentsRequest request;
        request.sending = sending;
        request.closingFolder = closingFolder;
        request.closedDay = QDate(2026, 3, 31);
        request.title = QStringLiteral("Transmission des documents préparatoires à l'inspection");
        request.attachments = std::move(rows);
        return kvb::GenerateAuditDocuments(request);
    }

    QString sent(int sending, const QString& name) const
    {
        return closingFolder + QStringLiteral("Envoi %1/").arg(sending) + name;
    }

    static int pdfPages(const QString& file)
    {
        QFile pdfFile(file);
        // A file that cannot be opened counts as zero pages, so an absent document fails the
        // comparison instead of stopping the test.
        if (!pdfFile.open(QIODevice::ReadOnly))
            return 0;
        // Latin-1 gives one character per byte, so binary parts do not disturb the search.
        const QString text = QString::fromLatin1(pdfFile.readAll());
        // Counts page objects: the character after "/Page" must not be an "s", which leaves out
        // the "/Type /Pages" node of the page tree.
        return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

    // Code, label and whether the row is ticked. The last one is not ticked: even with a file in
    // the list it must not be sent.
    const std::vector<kvb::AuditAttachmentRow> rows{{"RELEVEBQ", "Relevés bancaires à la date de l'arrêté", true},
                                                    {"CHQNONDEP", "Liste des chèques non déposés", true},
                                                    {"AGN-1", "Copie de l'Assemblée Générale N-1", false}};
};

TEST_F(AuditAttachmentsTest, OneFileIsCopiedUnderTheRowsLabelAndAMissingOneIsSaid)
{
    pdf(QStringLiteral("scan 12.pdf"));
    // CHQNONDEP names two files of which one is absent: the document is then missing as a whole,
    // not sent with the file that exists.
    list("[PJ]\r\nRELEVEBQ_COUNT=1\r\nRELEVEBQ_1=scan 12.pdf\r\nCHQNONDEP_COUNT=2\r\nCHQNONDEP_1=scan 12.pdf\r\n"
         "CHQNONDEP_2=absent.pdf\r\nAGN-1_COUNT=1\r\nAGN-1_1=scan 12.pdf\r\n");
    // A file left by an earlier generation goes.
    QDir().mkpath(closingFolder + QStringLiteral("Envoi 3"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(sent(3, QStringLiteral("ancien.PDF"))).open(QIODevice::WriteOnly);

    const kvb::AuditDocumentsResult result = generate(3, rows);
    // The extension comes from the stored file, so the missing document, which has none to take,
    // is named by its label alone.
    EXPECT_EQ(result.documents, (QStringList{"Relevés bancaires à la date de l'arrêté.pdf",
                                             "MANQUANT : Liste des chèques non déposés"}));
    EXPECT_EQ(result.missing, 1);
    ASSERT_EQ(result.attachmentPaths.size(), 1);
    EXPECT_TRUE(QFile::exists(sent(3, QStringLiteral("Relevés bancaires à la date de l'arrêté.pdf"))));
    EXPECT_FALSE(QFile::exists(sent(3, QStringLiteral("ancien.PDF"))));
    EXPECT_FALSE(QFile::exists(sent(3, QStringLiteral("Copie de l'Assemblée Générale N-1.pdf"))));
}

TEST_F(AuditAttachmentsTest, ThreeFilesAreMergedInTheirOrder)
{
    // Merging relies on an external program, so the test is skipped where that is not installed.
    if (!kvb::PdfMergeAvailable())
        GTEST_SKIP() << "pdfunite is not installed";
    // Two pages here and one in each of the others: the merged file must have 2 + 1 + 1 = 4.
    pdf(QStringLiteral("a.pdf"), 2);
    pdf(QStringLiteral("b.pdf"));
    pdf(QStringLiteral("c.pdf"));
    list("[PJ]\r\nRELEVEBQ_COUNT=3\r\nRELEVEBQ_1=a.pdf\r\nRELEVEBQ_2=b.pdf\r\nRELEVEBQ_3=c.pdf\r\n");
    const kvb::AuditDocumentsResult result = generate(3, {rows.front()});
    EXPECT_EQ(result.documents, QStringList{"Relevés bancaires à la date de l'arrêté.pdf"});
    EXPECT_EQ(result.missing, 0);
    EXPECT_EQ(pdfPages(sent(3, QStringLiteral("Relevés bancaires à la date de l'arrêté.pdf"))), 4);
}

TEST_F(AuditAttachmentsTest, OnlyPlainNamesOfTheClosingFolderAreTaken)
{
    pdf(QStringLiteral("a.pdf"));
    QDir().mkpath(path(QStringLiteral("data/Inspections/secret")));
    // The file is really created outside the closing folder, so that it exists when the list tries
    // to name it by a path.
    QFile(path(QStringLiteral("data/Inspections/secret.pdf"))).open(QIODevice::WriteOnly);
    // Covers both kinds of separator, an absolute path, an empty name, the parent folder itself
    // and a drive prefix.
    for (const char* name : {"../secret.pdf", "..\\secret.pdf", "/etc/hostname", "", "..", "C:secret.pdf"}) {
        list(QByteArray("[PJ]\r\nRELEVEBQ_COUNT=1\r\nRELEVEBQ_1=") + name + "\r\n");
        EXPECT_TRUE(kvb::AuditAttachedFiles(closingFolder, QStringLiteral("RELEVEBQ")).isEmpty()) << name;
    }
    // The counterpart of the refusals: a plain name is taken and comes back with the closing
    // folder in front.
    list("[PJ]\r\nRELEVEBQ_COUNT=1\r\nRELEVEBQ_1=a.pdf\r\n");
    EXPECT_EQ(kvb::AuditAttachedFiles(closingFolder, QStringLiteral("RELEVEBQ")), QStringList{closingFolder + "a.pdf"});
}

TEST_F(AuditAttachmentsTest, TheRegistersLastPageKeepsItsStoredExtension)
{
    // Before any list exists, the second sending names its document as missing, although the
    // request has no attachment rows.
    EXPECT_EQ(generate(2).documents, QStringList{"MANQUANT : Dernière page du répertoire"});
    // Attached as a picture, it was stored converted.
    pdf(QStringLiteral("repertoire.jpg.pdf"));
    list("[PJ]\r\nDERNPAGEREP_COUNT=1\r\nDERNPAGEREP_1=repertoire.jpg.pdf\r\n");
    const kvb::AuditDocumentsResult result = generate(2);
    EXPECT_EQ(result.documents, QStringList{"Dernière page du répertoire.pdf"});
    EXPECT_EQ(result.missing, 0);
    EXPECT_TRUE(QFile::exists(sent(2, QStringLiteral("Dernière page du répertoire.pdf"))));
}

TEST_F(AuditAttachmentsTest, ADamagedListFileGivesMissingDocumentsAndNoFailure)
{
    pdf(QStringLiteral("a.pdf"));
    QRandomGenerator random(20260331);
    // A count without value, one too large for 32 bits, a negative one, a section header left
    // open, and a line without key or value.
    const QList<QByteArray> seeds{"[PJ]\r\nRELEVEBQ_COUNT=", "[PJ]\r\nRELEVEBQ_COUNT=99999999999\r\nRELEVEBQ_1=a.pdf\r\n",
                                  "[PJ]\r\nRELEVEBQ_COUNT=-3\r\n", "[PJ\r\nRELEVEBQ_COUNT=1\r\nRELEVEBQ_1=a.pdf", "[PJ]\r\n=\r\n"};
    // Sixty rounds over five seeds: each seed is damaged twelve times, with 0 to 199 bytes put in
    // at random places.
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = seeds.at(round % seeds.size());
        const int noise = int(random.bounded(200));
        for (int i = 0; i < noise; ++i)
            bytes.insert(int(random.bounded(bytes.size() + 1)), char(random.bounded(256)));
        list(bytes);
        for (const int sending : {2, 3}) {
            const kvb::AuditDocumentsResult result = generate(sending, rows);
            // The noise may leave a row readable or not, so no fixed result is expected. What must
            // hold is that the count equals the lines marked MANQUANT and that each other line has
            // its path.
            int missing = 0;
            for (const QString& line : result.documents)
                missing += line.startsWith(QLatin1String("MANQUANT : ")) ? 1 : 0;
            EXPECT_EQ(result.missing, missing);
            EXPECT_EQ(result.documents.size() - missing, result.attachmentPaths.size());
        }
    }
}

TEST_F(AuditAttachmentsTest, APictureBecomesAPdfPage)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Saved first, since the conversion reads the picture from disk.
    ASSERT_TRUE(picture.save(closingFolder + QStringLiteral("releve.png")));
    EXPECT_TRUE(kvb::WriteImagePdf(closingFolder + QStringLiteral("releve.png"), closingFolder + QStringLiteral("releve.png.pdf")));
    EXPECT_EQ(pdfPages(closingFolder + QStringLiteral("releve.png.pdf")), 1);
    // Scanners file TIFF: its plug-in comes with the set-up.
    ASSERT_TRUE(picture.save(closingFolder + QStringLiteral("scan.tif")));
    EXPECT_TRUE(kvb::WriteImagePdf(closingFolder + QStringLiteral("scan.tif"), closingFolder + QStringLiteral("scan.tif.pdf")));
    EXPECT_EQ(pdfPages(closingFolder + QStringLiteral("scan.tif.pdf")), 1);
    // An empty file with a picture's extension: the conversion must report failure and leave no
    // PDF, which could otherwise be taken for a converted page.
    QFile(closingFolder + QStringLiteral("faux.jpg")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(kvb::WriteImagePdf(closingFolder + QStringLiteral("faux.jpg"), closingFolder + QStringLiteral("faux.jpg.pdf")));
    EXPECT_FALSE(QFile::exists(closingFolder + QStringLiteral("faux.jpg.pdf")));
}

} // namespace
