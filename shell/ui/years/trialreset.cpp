#include "shell/ui/years/trialreset.h"

#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "shell/ui/mdimain.h"
#include "shell/ui/opener/openercontinue.h"
#include "shell/ui/years/yearlist.h"

#include <QFileInfo>
#include <optional>

namespace kvb {

namespace {

constexpr int trialresetInUse = 70; // "Permission refusée"

bool trialresetConfirmed()
{
    const QString edition = Settings().EditionWord.trimmed().toLower();
    return platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment remettre la ") + edition + QStringLiteral(" 'Essai' à zéro ?"),
                                platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbExclamation,
                                QStringLiteral("Attention !"))
           == platform::ui::vbYes;
}

// The trial database is the year list's last entry; -1 when the list ends otherwise (a trial
// that could not be read is not listed).
int trialresetRow(const YearList& years)
{
    const int last = years.RowCount() - 1;
    return last >= 0 && years.Path(last).endsWith(QLatin1String("ZIVUVU.MDB"), Qt::CaseInsensitive) ? last : -1;
}

bool trialresetIsOpen(const YearList& years)
{
    const platform::db::Database open = MainDb();
    const int row = trialresetRow(years);
    return row >= 0 && !open.isNothing() && platform::MapPath(years.Path(row)).compare(open.Name(), Qt::CaseInsensitive) == 0;
}

void trialresetCopy()
{
    const QString data = GetDataFolder();
    try {
        KillFile(data + QStringLiteral("ZIVUVU1.tmp"));
    } catch (const platform::Error&) {
        // Left over or not, the copy below goes on.
    }
    platform::ui::SetHourglass(true);
    const QString trial = platform::MapPath(data + QStringLiteral("ZivUvu.mdb"));
    int failure = 0;
    // Held exclusive while it is replaced: a post working in it keeps it, as a file in use
    // refuses to be copied over.
    std::optional<platform::db::Database> held;
    if (QFileInfo::exists(trial)) {
        try {
            held = platform::db::Database::Open(trial, true);
        } catch (const platform::Error&) {
            failure = trialresetInUse;
        }
    }
    if (failure == 0) {
        try {
            CopyFileWhole(data + QStringLiteral("Dem\\ZivUvu.mdb"), trial);
        } catch (const platform::Error& error) {
            failure = error.number();
        }
    }
    if (held)
        held->Close();
    platform::ui::SetHourglass(false);
    if (failure != 0)
        platform::ui::MsgBox(QStringLiteral("L'erreur ") + QString::number(failure) + QStringLiteral(" s'est produite pendant la copie."),
                             platform::ui::vbCritical, QStringLiteral("Erreur"));
}

} // namespace

void ResetTrialLedger(MDIMain& main)
{
    if (!trialresetConfirmed())
        return;
    const bool wasOpen = trialresetIsOpen(main.Years());
    if (wasOpen) {
        // The file is replaced under nobody: every window on it closes first.
        if (!main.CloseOtherWindows())
            return;
        CloseMainDb();
    }
    trialresetCopy();
    LoadExerciceList(main.Years(), main.YearMenu(), main);
    if (const int row = trialresetRow(main.Years()); wasOpen && row >= 0)
        MenuExercice_Click(main, row);
}

} // namespace kvb
