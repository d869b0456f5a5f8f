#include "print/job/outputs/copyjob.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/format/printjobwriters.h"
#include "tests/print/printjobfixture.h"

#include <QImage>

namespace {

class CopyJobTest : public kvbtest::PrintJobTest {
protected:
    // A closed job of `pages` pages, each holding the text "page <n>".
    void writeJob(int pages, const QString& title = QStringLiteral("Grand livre"))
    {
        kvb::OpenPrintJob(title);
        for (int n = 1; n <= pages; ++n) {
            kvb::NewPrintPage();
            kvb::PrintJobText({10, 10, 200, 30}, QStringLiteral("page %1").arg(n), 0);
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
    }

    QString copyPath() const { return kvb::PrintJobEngine().CopyJobFile; }

    QStringList played(const QString& job, int page) const
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(job, sink, page, page);
        return sink.calls;
    }
};

TEST_F(CopyJobTest, CopiesARangeOfPagesRecordForRecord)
{
    writeJob(3);
    kvb::OpenPrintJobForRead();
    kvb::OpenPrintJobCopy(QStringLiteral("Extrait"));
    kvb::CopyPrintJobPages(2, 3, false);
    EXPECT_EQ(kvb::CopyPageCounter(), 2);
    kvb::ClosePrintJobCopy();
    kvb::ClosePrintJob();

    const kvb::PrintJobHeader header = kvb::ReadPrintJobFileHeader(copyPath());
    EXPECT_EQ(header.Title, QStringLiteral("Extrait"));
    EXPECT_EQ(header.PageCount, 2);
    EXPECT_EQ(header.PrinterName, QStringLiteral("Imprimante du bureau"));
    EXPECT_EQ(kvb::ReadPrintJobPage(copyPath(), 1), kvb::ReadPrintJobPage(jobPath(), 2));
    EXPECT_EQ(kvb::ReadPrintJobPage(copyPath(), 2), kvb::ReadPrintJobPage(jobPath(), 3));
}

TEST_F(CopyJobTest, ARangePastTheJobStopsAtItsLastPage)
{
    writeJob(3);
    kvb::OpenPrintJobForRead();
    kvb::OpenPrintJobCopy(QStringLiteral("Extrait"));
    kvb::CopyPrintJobPages(0, 9, false);
    kvb::ClosePrintJobCopy();
    kvb::ClosePrintJob();
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(copyPath()).PageCount, 3);
}

TEST_F(CopyJobTest, DuplicatesBeginWithTheMarkCountedInThePage)
{
    writeJob(2);
    kvb::OpenPrintJobForRead();
    kvb::OpenPrintJobCopy(QStringLiteral("Duplicata"));
    const qint32 writerLength = kvb::PrintJobEngine().PageLength;
    kvb::CopyPrintJobPages(1, 2, true);
    kvb::ClosePrintJobCopy();
    kvb::ClosePrintJob();

    // No picture in the data folder: the word in large pale letters.
    EXPECT_EQ(played(copyPath(), 2), (QStringList{QStringLiteral("page 2"), QStringLiteral("font Arial 12 b0 i0 u0"),
                                                  QStringLiteral("font Arial 90 b1 i0 u0"), QStringLiteral("color ccd5cc"),
                                                  QStringLiteral("text 0,500,740,600 [DUPLICATA] 1"),
                                                  QStringLiteral("color 0"), QStringLiteral("font Courier New 12 b1 i0 u0"),
                                                  QStringLiteral("text 10,10,200,30 [page 2] 0"), QStringLiteral("end 2")}));
    EXPECT_EQ(kvb::PrintJobEngine().PageLength, writerLength) << "the writer's counter is given back";
}

TEST_F(CopyJobTest, DuplicateMarkIsThePictureAcrossThePage)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/Anx"))));
    ASSERT_TRUE(picture.save(path(QStringLiteral("data/Anx/duplicata.wmf")), "PNG"));
    writeJob(1);
    kvb::OpenPrintJobForRead();
    kvb::OpenPrintJobCopy(QStringLiteral("Duplicata"));
    kvb::CopyPrintJobPages(1, 1, true);
    kvb::ClosePrintJobCopy();
    kvb::ClosePrintJob();

    const QStringList calls = played(copyPath(), 1);
    ASSERT_GE(calls.size(), 4);
    EXPECT_TRUE(calls.at(2).startsWith(QStringLiteral("picture 0,0,740,370 "))) << calls.join(u'\n').toStdString();
}

TEST_F(CopyJobTest, ReopenedCopyGrowsAfterItsLastPage)
{
    writeJob(2);
    kvb::OpenPrintJobForRead();
    kvb::OpenPrintJobCopy(QStringLiteral("Extrait"));
    kvb::CopyPrintJobPages(1, 1, false);
    kvb::ClosePrintJobCopy();

    EXPECT_EQ(kvb::ReopenPrintJobCopy().PageCount, 1);
    kvb::CopyPrintJobPages(2, 2, false);
    kvb::SeekPrintJobCopyPage(1); // back after page 1: the page just added is dropped from the count
    kvb::ClosePrintJobCopy();
    kvb::ClosePrintJob();
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(copyPath()).PageCount, 1);
}

TEST_F(CopyJobTest, CuttingARangeLeavesOnlyThosePagesInTheJob)
{
    writeJob(4);
    const QList<kvb::PrintJobRecord> third = kvb::ReadPrintJobPage(jobPath(), 3);
    kvb::CutPrintJobRange(QStringLiteral("Prévisualisation"), 3, 4);
    const kvb::PrintJobHeader header = kvb::ReadPrintJobFileHeader(jobPath());
    EXPECT_EQ(header.PageCount, 2);
    EXPECT_EQ(header.Title, QStringLiteral("Prévisualisation"));
    EXPECT_EQ(kvb::ReadPrintJobPage(jobPath(), 1), third);

    kvb::CutPrintJobRange(QStringLiteral("Rien"), 2, 1); // to < from: the job stays whole
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(jobPath()).PageCount, 2);
}

} // namespace
