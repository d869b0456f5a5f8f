#include "closing/annual/closingmarker.h"

#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "platform/os/files/filelock.h"
#include "platform/vb/variant/error.h"

#include <memory>

namespace kvb {

namespace {

// A byte past the workstation number, so the hold never stands in the way of reading it.
const platform::ByteRange markerHoldRange{4096, 1};

std::unique_ptr<platform::SharedFile>& markerHeld()
{
    static std::unique_ptr<platform::SharedFile> held;
    return held;
}

} // namespace

QString AnnualClosingMarkerPath()
{
    return GetDataFolder() + QStringLiteral("CLOAN.TXT");
}

void WriteClosingMarker(int workstationNo)
{
    markerHeld().reset();
    WriteFileText(QString::number(workstationNo), AnnualClosingMarkerPath());
    try {
        auto held = std::make_unique<platform::SharedFile>(AnnualClosingMarkerPath(),
                                                           platform::SharedFile::Creation::OpenExisting);
        if (held->tryLock(markerHoldRange))
            markerHeld() = std::move(held);
    } catch (const platform::Error&) {
        // Without its hold the marker is taken for one left behind: the year's journal still
        // keeps a closing that was cut short from being worked in.
    }
}

void RemoveClosingMarker()
{
    markerHeld().reset();
    try {
        if (ExistsFile(AnnualClosingMarkerPath()))
            KillFile(AnnualClosingMarkerPath());
    } catch (const platform::Error&) {
        // Not held any more, a marker left behind keeps no one out.
    }
}

bool ClosingMarkerLive()
{
    if (!ExistsFile(AnnualClosingMarkerPath()))
        return false;
    if (markerHeld())
        return true;
    try {
        const platform::SharedFile probe(AnnualClosingMarkerPath(), platform::SharedFile::Creation::OpenExisting);
        return probe.isLockedElsewhere(markerHoldRange);
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace kvb
