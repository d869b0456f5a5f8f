#include "print/render/renderscan.h"

#include "core/amounts/amounts.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/render/renderpage.h"

#include <QImage>
#include <QPainter>

namespace kvb {

namespace {

const QString scanTableMark = QStringLiteral("ECRITURES POINTEES");

// The columns of the table by the Left of their text records.
int scanCellOf(qint32 left, bool lineStarted)
{
    switch (left) {
    case 10: return 0;
    case 68: return 1;
    default: break;
    }
    if (!lineStarted)
        return -1;
    switch (left) {
    case 126: return 2;
    case 219: return 3;
    case 264: return 4;
    case 467: return 5;
    case 560: return 6;
    default: return -1;
    }
}

// Every page of the job through the renderer in the mode set by the caller, on a scratch picture.
QString scanAllPages()
{
    PrintJobReader reader(PrintJobEngine().JobPath);
    const int pages = reader.header().PageCount;
    QImage scratch = NewPagePicture(1, PrintJobEngine().PageOrientation);
    QPainter painter(&scratch);
    RenderTarget target = MakeRenderTarget(painter, RenderSurface::Picture);
    QString lines;
    for (int page = 1; page <= pages; ++page)
        lines += RenderPrintJobPage(target, reader, page, 1);
    return lines;
}

// A mode switched on for the walk, and off again whatever happens.
class ScanModeScope {
public:
    explicit ScanModeScope(bool& mode) : mode_(mode) { mode_ = true; }
    ~ScanModeScope() { mode_ = false; }
    ScanModeScope(const ScanModeScope&) = delete;
    ScanModeScope& operator=(const ScanModeScope&) = delete;

private:
    bool& mode_;
};

} // namespace

PointedEntriesState& PointedEntries()
{
    static PointedEntriesState state;
    return state;
}

void PointedEntriesPage::feed(const PrintJobRecord& record)
{
    if (PointedEntries().ExtractMode)
        extract(record);
    if (PointedEntries().ScanMode)
        scan(record);
}

void PointedEntriesPage::extract(const PrintJobRecord& record)
{
    if (!extractStarted_)
        extractStarted_ = record.text().contains(scanTableMark);
    if (!extractStarted_ || record.Kind != PrintJobKind::Text)
        return;
    const bool lineStarted = !cells_[0].isEmpty() || !cells_[1].isEmpty();
    const int cell = scanCellOf(record.Left, lineStarted);
    if (cell < 0)
        return;
    cells_[cell] = record.text();
    if (cell == 6) {
        for (int i = 0; i < 7; ++i) {
            extracted_ += cells_[i] + (i < 6 ? QStringLiteral("\t") : QStringLiteral("\r\n"));
            cells_[i].clear();
        }
    }
}

void PointedEntriesPage::scan(const PrintJobRecord& record)
{
    if (!scanStarted_) {
        scanStarted_ = record.text().startsWith(scanTableMark);
        return;
    }
    PointedEntriesState& state = PointedEntries();
    if (record.Left == 126) {
        amount_ = ParseMt(record.text());
    } else if (record.Left == 219) {
        const QString reference = record.text().trimmed();
        if (platform::Val(record.text()) > 0
            && !state.ScanRefList.contains(QStringLiteral("/") + reference + QStringLiteral("="))) {
            state.ScanTotal += amount_;
            state.ScanRefList += QStringLiteral("/") + reference + QStringLiteral("=")
                                 + platform::CStr(platform::Variant(amount_)) + QStringLiteral("\r\n/");
        }
    }
}

void ScanPrintJobPointedEntries()
{
    const ScanModeScope scope(PointedEntries().ScanMode);
    scanAllPages();
}

QString ExtractPrintJobPointedLines()
{
    const ScanModeScope scope(PointedEntries().ExtractMode);
    return scanAllPages();
}

} // namespace kvb
