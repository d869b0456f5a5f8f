#include "schema/rebuild/soldesrebuild.h"

#include "core/workstation/machine/doeventsguarded.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/files/progress/progresswindow.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/format/format.h"
#include "schema/rebuild/soldescentralisation.h"

namespace kvb {

namespace {

bool soldesRebuildPending = false;

// The progress window for the time of the rebuild, unloaded whatever happens.
class SoldesProgress {
public:
    SoldesProgress() : window_(InstalledProgressWindow())
    {
        if (!window_)
            return;
        window_->Show(QStringLiteral("Mise à jour ") + Settings().ProgramTitle
                      + QStringLiteral(" - NE PAS INTERROMPRE !"));
        window_->SetText(QStringLiteral("Le traitement va débuter..."));
    }
    ~SoldesProgress()
    {
        if (window_)
            window_->Unload();
    }
    SoldesProgress(const SoldesProgress&) = delete;
    SoldesProgress& operator=(const SoldesProgress&) = delete;

    void centralisation(double share) const
    {
        if (window_)
            window_->SetText(QStringLiteral("Centralisation - ") + platform::Format(share, QStringLiteral("##0.00 %")));
    }

private:
    ProgressWindow* window_;
};

} // namespace

// The centralisation starts again from nothing: no centralisation line, no centralised total.
// The lines' own running totals and marks are all written again by the centralisation.
void ResetCentralisation(platform::db::Database db)
{
    for (const char* statement : {"DELETE * FROM ECR WHERE NOECR=0", "UPDATE CPT SET DEBIT=0, CREDIT=0 WHERE TYPE<>0",
                                  "DELETE * FROM SLDCENTRA"})
        db.Execute(QString::fromLatin1(statement));
}

void RebuildSoldes()
{
    const SoldesProgress progress;
    DoEventsGuarded();
    // Balances half rebuilt are worse than stale ones: the whole rebuild stands or falls at once.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        ResetCentralisation(MainDb());
        CentraliseAllPostedLines([&progress](double share) { progress.centralisation(share); });
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

bool RebuildSoldesPending()
{
    return soldesRebuildPending;
}

void SetRebuildSoldesPending(bool pending)
{
    soldesRebuildPending = pending;
}

} // namespace kvb
