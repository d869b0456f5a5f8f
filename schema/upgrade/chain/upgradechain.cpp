#include "schema/upgrade/chain/upgradechain.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/prefs/schemaversion.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/vb/variant/error.h"

#include <exception>

namespace kvb {

namespace {

// The step after which the program ends; the later steps run at the next opening.
constexpr qint32 upgradechainRestartAfter = 210;
// A database left at 170 runs steps 169 and 170 again.
constexpr qint32 upgradechainRedoFrom = 170;
constexpr qint32 upgradechainRedoAs = 166;

UpgradeHost*& upgradechainRunningHost()
{
    static UpgradeHost* host = nullptr;
    return host;
}

class UpgradechainHostScope {
public:
    explicit UpgradechainHostScope(UpgradeHost& host) : previous_(upgradechainRunningHost())
    {
        upgradechainRunningHost() = &host;
    }
    ~UpgradechainHostScope() { upgradechainRunningHost() = previous_; }
    UpgradechainHostScope(const UpgradechainHostScope&) = delete;
    UpgradechainHostScope& operator=(const UpgradechainHostScope&) = delete;

private:
    UpgradeHost* previous_;
};

UpgradeOutcome upgradechainEnd(UpgradeHost& host, UpgradeOutcome outcome)
{
    host.CloseYearDb();
    host.CloseReferenceDb();
    host.EndProgram();
    return outcome;
}

// Exclusive reopen, asking to retry while other workstations hold the database.
bool upgradechainOpenExclusive(UpgradeHost& host)
{
    host.CloseYearDb();
    while (host.OpenYearDb(true) != 0) {
        const QString title = host.ProgramFullTitle();
        const int answer = platform::ui::MsgBox(
            title + QStringLiteral(" doit procéder à une mise à jour des données de l'exercice '")
                + host.YearCaption()
                + QStringLiteral("', mais celle-ci n'est pas possible car d'autres postes utilisent cet exercice.")
                + QStringLiteral("\r\nVoulez-vous essayer à nouveau ?"),
            platform::ui::vbYesNo + platform::ui::vbCritical, title);
        platform::ui::DoEvents();
        if (answer != platform::ui::vbYes)
            return false;
    }
    return true;
}

// The chain runs with errors ignored as a whole: a step that fails where it does not ignore
// errors ends there, unrecorded, without a message; the log keeps why.
void upgradechainRunStep(qint32 version, const UpgradeStepTable::Routine& step)
{
    const RunningUpgradeStepScope running(version);
    const QString interrupted = QStringLiteral("Etape interrompue, version non enregistrée");
    try {
        step();
    } catch (const platform::Error& error) {
        LogUpgradeError(version, interrupted, error.number(), error.description());
    } catch (const std::exception& error) {
        LogUpgradeError(version, interrupted, 0, QString::fromLocal8Bit(error.what()));
    }
}

// A step that closed the database and failed before reopening it leaves the chain without its
// parameters: reopen it shared, as the steps that close it do.
bool upgradechainEnsureOpen(UpgradeHost& host)
{
    if (MainDbOpen() && !PrefRs().isNothing())
        return true;
    host.CloseYearDb();
    if (host.OpenYearDb(false) != 0)
        return false;
    host.ReopenPrefRs();
    return true;
}

UpgradeOutcome upgradechainReopenFailed(UpgradeHost& host)
{
    platform::ui::MsgBox(QStringLiteral("L'exercice '") + host.YearCaption()
                             + QStringLiteral("' n'a pas pu être rouvert pendant sa mise à jour."),
                         platform::ui::vbCritical, host.ProgramFullTitle());
    return upgradechainEnd(host, UpgradeOutcome::ReopenFailed);
}

UpgradeOutcome upgradechainStepMissing(UpgradeHost& host, qint32 version)
{
    const qint32 reached = ReadDbVersion();
    platform::ui::MsgBox(QStringLiteral("La mise à jour des données de l'exercice '") + host.YearCaption()
                             + QStringLiteral("' ne peut pas être poursuivie : l'étape ") + QString::number(version)
                             + QStringLiteral(" n'existe pas dans cette version du programme.")
                             + QStringLiteral("\r\nL'exercice reste à la version ") + QString::number(reached)
                             + QStringLiteral(" et ne peut pas être ouvert."),
                         platform::ui::vbCritical, host.ProgramFullTitle());
    return upgradechainEnd(host, UpgradeOutcome::StepMissing);
}

UpgradeOutcome upgradechainRestart(UpgradeHost& host)
{
    qint16 ask = 0;
    host.DoQuit(ask);
    platform::ui::MsgBox(QStringLiteral("Relancez ") + host.ProgramFullTitle()
                             + QStringLiteral(" pour poursuivre la mise à jour..."),
                         platform::ui::vbInformation, QStringLiteral("Mise à jour"));
    host.EndProgram();
    return UpgradeOutcome::Restart;
}

} // namespace

bool OpeningGoesOn(UpgradeOutcome outcome)
{
    return outcome == UpgradeOutcome::UpToDate || outcome == UpgradeOutcome::Upgraded;
}

UpgradeHost* RunningUpgradeHost() { return upgradechainRunningHost(); }

UpgradeOutcome CheckAndUpgradeDb(UpgradeHost& host, const UpgradeStepTable& steps)
{
    const qint32 recorded = ReadDbVersion();
    if (recorded > ProgramSchemaVersion) {
        platform::ui::MsgBox(QStringLiteral("Cette version du programme est trop ancienne pour accéder à l'exercice '")
                                 + host.YearCaption() + QStringLiteral("'"),
                             platform::ui::vbCritical, QStringLiteral("Fin du programme."));
        return upgradechainEnd(host, UpgradeOutcome::Refused);
    }
    if (recorded == ProgramSchemaVersion) {
        MakeOwnIndexes(MainDb());
        WidenOwnFields(MainDb());
        return UpgradeOutcome::UpToDate;
    }

    const UpgradechainHostScope running(host);
    if (!upgradechainOpenExclusive(host))
        return upgradechainEnd(host, UpgradeOutcome::NotExclusive);
    host.ReopenPrefRs();

    if (ReadDbVersion() == upgradechainRedoFrom) {
        try {
            RecordDbVersion(upgradechainRedoAs);
        } catch (const platform::Error& error) {
            LogUpgradeError(upgradechainRedoFrom, QStringLiteral("Version ramenée à 166"), error.number(),
                            error.description());
        }
    }

    // The steps round and write amounts in the year's own format (no decimals in the CFP area),
    // while the opening loads the year's settings only once the chain is over.
    SetOfficePostcode(ReadPref(Pref::CodePostal));
    SetAmountFormatsForArea(IsCfpArea());

    for (const qint32 version : UpgradeChainVersions()) {
        // Read afresh each time: what a step records decides which later steps run.
        if (ReadDbVersion() >= version)
            continue;
        const UpgradeStepTable::Routine* step = steps.Find(version);
        if (!step)
            return upgradechainStepMissing(host, version);
        upgradechainRunStep(version, *step);
        if (!upgradechainEnsureOpen(host))
            return upgradechainReopenFailed(host);
        if (version == upgradechainRestartAfter)
            return upgradechainRestart(host);
    }
    MakeOwnIndexes(MainDb());
    WidenOwnFields(MainDb());

    host.CloseYearDb();
    if (host.OpenYearDb(false) != 0)
        return upgradechainReopenFailed(host);
    host.ReopenPrefRs();
    return UpgradeOutcome::Upgraded;
}

} // namespace kvb
