#include "shell/quit/quitsignalholds.h"

#include "core/files/filetext.h"
#include "core/settings/programidentity.h"
#include "platform/os/filelock.h"
#include "platform/vb/error.h"

#include <QString>
#include <memory>

namespace kvb {

namespace {

const QString quitholdsMultiSaisie = QStringLiteral("Kvb-MultiSaisie");
const QString quitholdsConsultationProgram = QStringLiteral("KVBC.EXE");
// Room for every workstation of an office, each on its own byte.
constexpr qint64 quitholdsSlots = 256;

std::unique_ptr<platform::SharedFile> quitholdsHeld;

bool quitholdsInUse(const QString& file, platform::SharedFile::Creation creation)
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
    const QString file = consultation ? quitholdsConsultationProgram : quitholdsMultiSaisie;
    if (consultation && !ExistsFile(file))
        return;
    try {
        auto held = std::make_unique<platform::SharedFile>(file, consultation ? platform::SharedFile::Creation::OpenExisting
                                                                              : platform::SharedFile::Creation::CreateIfMissing);
        for (qint64 slot = 0; slot < quitholdsSlots; ++slot) {
            if (held->tryLock({slot, 1})) {
                quitholdsHeld = std::move(held);
                return;
            }
        }
    } catch (const platform::Error&) {
        // Without its hold the workstation is only missed by the older in-use tests.
    }
}

void ReleaseRunningHold()
{
    quitholdsHeld.reset();
}

bool IsMultiSaisieInUse()
{
    return quitholdsInUse(quitholdsMultiSaisie, platform::SharedFile::Creation::CreateIfMissing);
}

bool IsConsultationProgramInUse()
{
    return quitholdsInUse(quitholdsConsultationProgram, platform::SharedFile::Creation::OpenExisting);
}

} // namespace kvb
