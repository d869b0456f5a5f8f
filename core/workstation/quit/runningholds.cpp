#include "core/workstation/quit/runningholds.h"

#include "core/files/operations/filetext.h"
#include "core/settings/programidentity.h"
#include "platform/os/files/filelock.h"
#include "platform/vb/variant/error.h"

#include <QString>
#include <memory>

namespace kvb {

namespace {

const QString runningholdsMultiSaisie = QStringLiteral("Kvb-MultiSaisie");
const QString runningholdsConsultationProgram = QStringLiteral("KVBC.EXE");
// Room for every workstation of an office, each on its own byte.
constexpr qint64 runningholdsSlots = 256;

std::unique_ptr<platform::SharedFile> runningholdsHeld;

bool runningholdsInUse(const QString& file, platform::SharedFile::Creation creation)
{
    if (creation == platform::SharedFile::Creation::OpenExisting && !ExistsFile(file))
        return false;
    try {
        platform::SharedFile probe(file, creation);
        if (!probe.tryLock(platform::ByteRange::wholeFile()))
            return true;
        probe.unlock(platform::ByteRange::wholeFile());
    } catch (const platform::Error& error) {
        return error.number() == 70;
    }
    return false;
}

} // namespace

void HoldRunningProgram()
{
    ReleaseRunningHold();
    const bool consultation = IsConsultationPost();
    const QString file = consultation ? runningholdsConsultationProgram : runningholdsMultiSaisie;
    if (consultation && !ExistsFile(file))
        return;
    try {
        auto held = std::make_unique<platform::SharedFile>(file, consultation ? platform::SharedFile::Creation::OpenExisting
                                                                              : platform::SharedFile::Creation::CreateIfMissing);
        for (qint64 slot = 0; slot < runningholdsSlots; ++slot) {
            if (held->tryLock({slot, 1})) {
                runningholdsHeld = std::move(held);
                return;
            }
        }
    } catch (const platform::Error&) {
        // Without its hold the workstation is only missed by the older in-use tests.
    }
}

void ReleaseRunningHold()
{
    runningholdsHeld.reset();
}

bool IsMultiSaisieInUse()
{
    return runningholdsInUse(runningholdsMultiSaisie, platform::SharedFile::Creation::CreateIfMissing);
}

bool IsConsultationProgramInUse()
{
    return runningholdsInUse(runningholdsConsultationProgram, platform::SharedFile::Creation::OpenExisting);
}

bool IsMainProgramInUse()
{
    return IsMultiSaisieInUse() || IsConsultationProgramInUse();
}

} // namespace kvb
