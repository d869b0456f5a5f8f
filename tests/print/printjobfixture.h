// A print engine on a fresh working folder for one test: the temporary job paths set, the
// archive capture mode off; every job file left open is closed and the engine's state put back
// afterwards (PrintJobTest, or StartPrintEngine and StopPrintEngine in another fixture). RecordingSink writes down what a player calls, one line per call.
#pragma once

#include "print/job/format/printjobfiles.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "tests/support/temptree.h"

#include <QStringList>

namespace kvbtest {

// Points the working folder at folder, sets the temporary job paths and a printer name, with
// every job file closed and the engine's state and the capture mode at their defaults.
inline void StartPrintEngine(const QString& workFolder)
{
    ASSERT_TRUE(QDir().mkpath(workFolder));
    platform::ProgramFolders::setWork(workFolder);
    for (qint32 handle = 1; handle <= 2 * kvb::PrintJobFileSlots; ++handle)
        kvb::UnregisterPrintJobFile(handle);
    kvb::PrintJobEngine() = kvb::PrintJobEngineState{};
    kvb::ArchiveCapture() = kvb::ArchiveCaptureState{};
    kvb::InitPrintJobPaths();
    kvb::PrintJobEngine().PrinterDeviceName = QStringLiteral("Imprimante du bureau");
}

inline void StopPrintEngine()
{
    for (qint32 handle = 1; handle <= 2 * kvb::PrintJobFileSlots; ++handle)
        kvb::UnregisterPrintJobFile(handle);
    kvb::PrintJobEngine() = kvb::PrintJobEngineState{};
    kvb::ArchiveCapture() = kvb::ArchiveCaptureState{};
    platform::ProgramFolders::setWork(QString());
}

class PrintJobTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
    }

    void TearDown() override
    {
        StopPrintEngine();
        TempTreeTest::TearDown();
    }

    QString jobPath() const { return kvb::PrintJobEngine().JobPath; }
};

class RecordingSink : public kvb::PrintJobSink {
public:
    QStringList calls;

    void beginPage(qint16 page) override { add(QStringLiteral("page %1").arg(page)); }
    void endPage(qint16 page) override { add(QStringLiteral("end %1").arg(page)); }
    void text(const kvb::PrintJobRect& r, const QString& text, qint32 flags) override
    {
        add(QStringLiteral("text %1 [%2] %3").arg(rect(r), text).arg(flags));
    }
    void frame(const kvb::PrintJobRect& r) override { add(QStringLiteral("frame ") + rect(r)); }
    void font(const QString& name, qint32 size, bool bold, bool italic, bool underline) override
    {
        add(QStringLiteral("font %1 %2 b%3 i%4 u%5").arg(name).arg(size).arg(bold).arg(italic).arg(underline));
    }
    void color(qint32 rgb) override { add(QStringLiteral("color %1").arg(rgb, 0, 16)); }
    void line(qint32 x1, qint32 y1, qint32 x2, qint32 y2) override
    {
        add(QStringLiteral("line ") + rect({x1, y1, x2, y2}));
    }
    void picture(const kvb::PrintJobRect& r, const QByteArray& bytes, bool framed) override
    {
        add(QStringLiteral("picture %1 %2 bytes f%3").arg(rect(r)).arg(bytes.size()).arg(framed));
        pictures.append(bytes);
    }
    void rtf(const kvb::PrintJobRect& r, const QByteArray& rtf, qint32 first, qint32 end) override
    {
        add(QStringLiteral("rtf %1 [%2] %3-%4").arg(rect(r), QString::fromLatin1(rtf)).arg(first).arg(end));
    }
    void dottedFrame(const kvb::PrintJobRect& r) override { add(QStringLiteral("dotted ") + rect(r)); }
    void lightBox(const kvb::PrintJobRect& r) override { add(QStringLiteral("light ") + rect(r)); }
    void greyBox(const kvb::PrintJobRect& r) override { add(QStringLiteral("grey ") + rect(r)); }
    void pictureFit(const kvb::PrintJobRect& r, const QByteArray& bytes, bool framed) override
    {
        add(QStringLiteral("pictureFit %1 %2 bytes f%3").arg(rect(r)).arg(bytes.size()).arg(framed));
    }
    void rtfClip(const kvb::PrintJobRect& r, const QByteArray& rtf, qint32 first, qint32 end) override
    {
        add(QStringLiteral("rtfClip %1 [%2] %3-%4").arg(rect(r), QString::fromLatin1(rtf)).arg(first).arg(end));
    }
    void fontStrike(const QString& name, qint32 size, bool bold, bool italic, bool underline, bool strike) override
    {
        add(QStringLiteral("fontStrike %1 %2 b%3 i%4 u%5 s%6")
                .arg(name)
                .arg(size)
                .arg(bold)
                .arg(italic)
                .arg(underline)
                .arg(strike));
    }
    void colorLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2) override
    {
        add(QStringLiteral("colorLine ") + rect({x1, y1, x2, y2}));
    }
    void rtfEditor(const kvb::PrintJobRect& r, const QByteArray& rtf, qint32 first, qint32 end) override
    {
        add(QStringLiteral("rtfEditor %1 [%2] %3-%4").arg(rect(r), QString::fromLatin1(rtf)).arg(first).arg(end));
    }
    void pictureScaled(const kvb::PrintJobRect& r, const QByteArray& bytes, bool framed) override
    {
        add(QStringLiteral("pictureScaled %1 %2 bytes f%3").arg(rect(r)).arg(bytes.size()).arg(framed));
    }
    void rtfEditorClip(const kvb::PrintJobRect& r, const QByteArray& rtf, qint32 first, qint32 end) override
    {
        add(QStringLiteral("rtfEditorClip %1 [%2] %3-%4").arg(rect(r), QString::fromLatin1(rtf)).arg(first).arg(end));
    }
    void otherRecord(const kvb::PrintJobRecord& record) override
    {
        add(QStringLiteral("other %1").arg(record.Kind));
    }

    QList<QByteArray> pictures;

private:
    static QString rect(const kvb::PrintJobRect& r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
    }
    void add(const QString& call) { calls.append(call); }
};

} // namespace kvbtest
