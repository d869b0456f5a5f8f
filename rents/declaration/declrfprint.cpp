/*
 * Runs the print of the aid from the question to the dispatch: the owners are listed, computed one
 * by one and drawn into a single open print job. One DeclRfPrintRun is prepared before the loop
 * and handed to each owner's print, so the anomaly text it carries covers the whole run. The job
 * must be open while pages are drawn and closed before it is dispatched. A stopped run is closed
 * too, but not dispatched.
 */
#include "rents/declaration/declrfprint.h"

#include "accounts/landincome/landincomeitems.h"
#include "accounts/records/rowvalues.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/declaration/calculdeclrf.h"
#include "rents/declaration/declrfpages.h"

namespace kvb {

namespace {

const QString declrfprintTitle = QStringLiteral("Aide à la déclaration de revenus fonciers");

// A single owner is still checked against the class, so one of the other class gives an empty list
// and no owner is computed.
std::vector<qint32> declrfprintOwners(qint32 owner, bool farm)
{
    const QString classe = farm ? QStringLiteral("4114") : QStringLiteral("4112");
    std::vector<qint32> owners;
    platform::db::Recordset rs =
        owner == 0 ? MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE=? ORDER BY LIB"), 0, {classe})
                   : MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE=? AND NUM=?"), 0, {classe, owner});
    for (; !rs.Eof(); rs.MoveNext())
        owners.push_back(qint32(RowNumber(rs, "NUM")));
    rs.Close();
    return owners;
}

// A farm owner is printed only with a lease whose collections the office manages.
bool declrfprintHasManagedLease(qint32 owner)
{
    // The explicit DEV IS NULL is needed because in SQL a comparison with NULL is not true, so
    // entries without a DEV would otherwise drop out.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM BAILFERM WHERE NINI=1 AND NUM IN (SELECT NUMLF FROM ECR WHERE "
                       "((DEV<>2 AND DEV<>3) OR DEV IS NULL) AND NUMCPT=?)"),
        0, {owner});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

} // namespace

// Draws into the job already open, so it has to run before ClosePrintJob.
void PrintDeclRfAnomalies(const QString& anomalies)
{
    // The usual header: the last entry number of the file in the date block, none in the frame.
    const ReportHeaderTexts header = ReadReportHeaderTexts(0);
    // As the text ends with CR LF, the split leaves an empty last piece; it is removed so that 60
    // anomalies don't open a second page. An empty text ends up with no lines and no page.
    QStringList lines = anomalies.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int page = 0;
    for (qsizetype first = 0; first < lines.size(); first += 60) {
        NewPrintPage();
        DrawReportHeader(declrfprintTitle, QStringLiteral("Récapitulatif des anomalies"), qint16(++page), header.officeLine,
                         header.dateText, header.entryNoText, true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        for (qsizetype n = 1; n <= 60 && first + n - 1 < lines.size(); ++n) {
            const qint32 top = 96 + 14 * qint32(n);
            PrintJobText({10, top, 710, top + 14}, lines[first + n - 1], PrintJobAlign::Left);
        }
        EndPrintPage();
    }
}

void PrintAideDeclRF(qint32 owner, bool detailed, bool farm)
{
    const std::vector<qint32> owners = declrfprintOwners(owner, farm);
    // The lease test concerns a single farm owner; a run of the class (owner 0) skips it. It comes
    // before the dialog and the job, so returning here leaves nothing to close.
    if (farm && owner != 0 && !declrfprintHasManagedLease(owner)) {
        platform::ui::MsgBox(QStringLiteral("Ce propriétaire n'a pas de bail, ou pas de bail dont les encaissements sont gérés par l'Etude !"),
                             platform::ui::vbInformation, QStringLiteral("Déclaration de revenus fonciers"));
        return;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(declrfprintTitle, answer))
        return;
    // The progress window may be absent, hence the null test before each use.
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(declrfprintTitle);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    DeclRfPrintRun run = PrepareDeclRfPrintRun(LandIncomeYear(), farm, detailed);
    OpenPrintJob(declrfprintTitle);
    bool stopped = false;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        // The stop is looked at between owners, so an owner already begun is printed to its end.
        if (progress && progress->StopRequested()) {
            stopped = true;
            break;
        }
        if (progress) {
            // The share counts the owners already done: the third of 8 shows 25 %. The division is
            // by at least 1, as the loop body needs an owner.
            progress->SetText(QStringLiteral("Préparation des données...")
                              + platform::Format(platform::Variant(double(i) / double(owners.size())), QStringLiteral("###.00 %")));
            DoEventsGuarded();
        }
        const DeclRfOwnerRun computed = CalculDeclRF(owners[i], farm, 0);
        if (computed.Printable())
            PrintFormulaireDeclRF(computed, run);
    }
    // The summary pages belong to a run of the class; for a single owner the anomalies go into the
    // message box at the end instead.
    if (!stopped && owner == 0 && !run.anomalies.isEmpty())
        PrintDeclRfAnomalies(run.anomalies);
    ClosePrintJob();
    if (progress)
        progress->Unload();
    if (stopped)
        return;
    DispatchPrintJob(answer);
    if (run.anomalies.isEmpty())
        return;
    if (owner == 0)
        platform::ui::MsgBox(QStringLiteral("Attention !!!\r\n\r\nLa dernière page de l'édition récapitule les anomalies détectées."),
                             platform::ui::vbInformation, QStringLiteral("Anomalies détectées"));
    else
        platform::ui::MsgBox(QStringLiteral("Anomalie(s) détectées :\r\n\r\n") + run.anomalies, platform::ui::vbInformation,
                             QStringLiteral("Anomalie(s) dans la déclaration"));
}

void AskAideDeclRF(bool farm)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(4, false);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal != 0;
    // Both answers are read before UnloadDQuestDiv, since dialog is a reference to the form being
    // unloaded.
    const bool detailed = dialog.Value(QStringLiteral("Option1(1)"));
    UnloadDQuestDiv();
    if (confirmed)
        PrintAideDeclRF(0, detailed, farm);
}

} // namespace kvb
