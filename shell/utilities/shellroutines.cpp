/*
 * Independent helpers: one pair finds and starts QMR, another derives the path of the advance
 * draft that belongs to an entry draft and tests its content.
 */
#include "shell/utilities/shellroutines.h"

#include "core/files/operations/filetext.h"
#include "core/workstation/machine/processinfo.h"
#include "platform/os/paths/paths.h"
#include "platform/os/processes/process.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

QString CallVerifCarteNotaire(const platform::db::Database& /*database*/)
{
    return QString();
}

namespace {

const QString qmrProgram = QStringLiteral("C:\\VEVAZUZ\\QMR\\QMR.EXE");

} // namespace

bool QmrInstalled()
{
    return ExistsFile(qmrProgram);
}

void LaunchQmr(bool /*show*/)
{
    // A running QMR ends the call before the disk is looked at, so no second instance is started.
    if (CprocessInfo().GetProcessPidByName(QStringLiteral("QMR.EXE")) != 0)
        return;
    if (!QmrInstalled())
        return;
    try {
        platform::StartDetached(qmrProgram, {});
    } catch (const platform::Error&) {
        // QMR that cannot start leaves the opening of the year as it was.
    }
}

QString AdvanceDraftPath(const QString& draftPath)
{
    // The last four characters are taken as the extension, so the path must end in a dot and three
    // characters.
    return draftPath.left(draftPath.size() - 4) + QStringLiteral("AV") + draftPath.right(4);
}

bool HasAdvanceDraft(const QString& draftPath)
{
    QFile draft(platform::MapPath(AdvanceDraftPath(draftPath)));
    // ReadWrite creates a missing file but does not truncate an existing one, so the test keeps a
    // draft's content.
    if (!draft.open(QIODevice::ReadWrite))
        return false;
    return draft.size() != 0;
}

} // namespace kvb
