/*
 * Saves, closes and resets the declaration that a session holds, keeping the working file, the
 * stored copy and the parameters in step. Closing saves first, as the figures are asked of the
 * live component, and disposes of it afterwards. The refresh hook and the open flag are shared by
 * the whole program through function-local statics.
 */
#include "declarations/dap/dapsession.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/files/operations/filetext.h"
#include "core/records/declarations/dapdata.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/posts/lockfile.h"
#include "declarations/dap/dapchecks.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QFile>
#include <utility>

namespace kvb {

namespace {

constexpr int dapsessionLockRecord = 26;

// Empty until a hook is installed, so it must be tested before it is called.
std::function<void()>& dapsessionRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}

} // namespace

bool& DapDialogOpen()
{
    static bool open = false;
    return open;
}

void InstallDapSavedRefresh(std::function<void()> refresh)
{
    dapsessionRefresh() = std::move(refresh);
}

bool DapSentBlocksEntry()
{
    return platform::Val(ReadPref(Pref::DapEnvoyee)) == 1 && IsDapComponentReady();
}

// The session must hold a component: it is used without a test, which UnloadDap makes before
// calling.
void SaveDAP(DapSession& session)
{
    DapComponent& component = *session.component;
    const QString sentCopy = platform::MapPath(
        DapFolder() + GetDapFormFileName(ReadPref(Pref::DateReouvertureExercice), ReadPref(Pref::DateComptable)));
    component.FormSaveToXml(session.workXml);
    // Reads back the file just written, so the form must be saved to it first.
    SetDapData(QStringLiteral("DAP-FORM.XML"), ReadFileText(session.workXml));
    WritePref(Pref::DapNombreAnomalies, QString::number(component.AnomalieCount()));
    const QString version = component.versionDLL();
    WritePref(Pref::DapVersionDll, version);
    WritePref(Pref::DapCommencee, component.PCN_Validated() ? QStringLiteral("1") : QStringLiteral("0"));
    if (component.Status() == 2) {
        WritePref(Pref::DapEnvoyee, QStringLiteral("1"));
        WritePref(Pref::DapStatutEnvoye, version == QLatin1String("2012") ? QStringLiteral("DEFINITIVE")
                                                                          : component.GetFieldValue(QStringLiteral("office_statutdap")));
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(sentCopy);
        QFile::copy(platform::MapPath(session.workXml), sentCopy);
    } else {
        WritePref(Pref::DapStatutEnvoye, QString());
        // With a declaration number other than 0 the sent parameter keeps its former value.
        if (component.numDAP() == 0)
            WritePref(Pref::DapEnvoyee, QStringLiteral("0"));
        QFile::remove(sentCopy);
    }
    WritePref(Pref::DapDernierNoEcr, QString::number(GetLastNoEcr(false, QString(), true)));
    // Last, so that the hook reads the parameters already updated.
    if (dapsessionRefresh())
        dapsessionRefresh()();
}

// Can be called with no component: the lock, the marker file and the open flag are still cleared.
void UnloadDap(DapSession& session)
{
    if (session.component) {
        if (!session.bUnloadNoSave) {
            SaveDAP(session);
            WritePref(Pref::TypeOffice, session.component->GetOfficeType());
        }
        // Only a component that was initialised is disposed of; one whose loading failed earlier
        // is just released.
        if (session.componentReady)
            session.component->Dispose();
        session.component.reset();
    }
    session.componentReady = false;
    UnlockRec(dapsessionLockRecord);
    QFile::remove(platform::MapPath(GetDataFolder() + QStringLiteral("Kvb-RenumDAPEnCours")));
    DapDialogOpen() = false;
}

// Clearing the sent parameter also lifts the refusal of DapSentBlocksEntry. A SaveDAP run
// afterwards would write the component's figures back, hence the unload first.
void ResetDapDeclaration()
{
    SetDapData(QStringLiteral("DAP-FORM.XML"), QString());
    for (const Pref pref : {Pref::DapNombreAnomalies, Pref::DapCommencee, Pref::DapDernierNoEcr, Pref::DapEnvoyee})
        WritePref(pref, QStringLiteral("0"));
    WritePref(Pref::DapVersionDll, QString());
}

} // namespace kvb
