#include "reports/ledger/reportruns.h"

#include "accounts/records/classtable.h"
#include "core/settings/knownfolders.h"
#include "core/users/accessrights.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"

#include <QFile>
#include <QTextStream>

namespace kvb {

namespace {

// Runs draw in a job of its own: opened on the first page, closed and sent where the print
// dialog answered unless stopped.
bool reportrunsPrinted(const QString& caption, const std::function<bool(const std::function<void(const QString&)>&)>& draw)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return true;
    bool opened = false;
    const bool done = draw([&opened](const QString& title) {
        OpenPrintJob(title);
        opened = true;
    });
    if (!opened) {
        if (done)
            SayNothingToPrint(caption);
        return done;
    }
    ClosePrintJob();
    if (done)
        DispatchPrintJob(answer);
    return done;
}

} // namespace

bool ReportAccessAllowed(int accountType, const QString& rootPrefix)
{
    const bool general = accountType <= 1;
    const bool guarded = general || (accountType - 1 <= ClassCount() && ClassAt(accountType - 1).ncpt.startsWith(rootPrefix));
    return !guarded || VerifDroitAcces(accessfn::ComptesGeneraux);
}

bool RunBalanceReport(int kind, const ReportCriteria& criteria, ReportOutput output)
{
    if (kind != balancekind::Oppositions && !ReportAccessAllowed(criteria.accountType, QStringLiteral("46")))
        return true;
    if (output == ReportOutput::Print) {
        return reportrunsPrinted(BalanceCaption(kind), [&](const std::function<void(const QString&)>& open) {
            return PrintBalancePages(kind, criteria, nullptr, open);
        });
    }
    if (output == ReportOutput::Silent)
        return PrintBalancePages(kind, criteria, nullptr);

    const QString title = QStringLiteral("Export XLS");
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment générer un fichier XLS sur le bureau ?"),
                             platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, title)
        != platform::ui::vbYes)
        return true;
    const QString path = DesktopFile(QStringLiteral("EXPORT.XLS"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::ui::MsgBox(QStringLiteral("Impossible de créer le fichier d'export !\r(") + file.errorString() + u')',
                             platform::ui::vbCritical, title);
        return true;
    }
    QString text;
    QTextStream lines(&text);
    if (kind == balancekind::Chart)
        lines << "Num Compte\tNom\tAdres1\tAdres2\tAdres3\tCodePost\tVille\tPays\r\n";
    bool opened = false;
    const bool done = PrintBalancePages(kind, criteria, &lines, [&opened](const QString& jobTitle) {
        OpenPrintJob(jobTitle);
        opened = true;
    });
    lines.flush();
    file.write(platform::EncodeText(text, platform::TextEncoding::Windows1252));
    file.close();
    // The export is the output: the job laid out alongside goes nowhere.
    if (opened)
        ClosePrintJob();
    if (!done) {
        QFile::remove(path);
        return false;
    }
    platform::ui::MsgBox(QStringLiteral("Le fichier EXPORT.XLS a été placé sur le bureau."), platform::ui::vbInformation, title);
    return true;
}

bool RunGrandLivreReport(const ReportCriteria& criteria, ReportOutput output)
{
    if (!ReportAccessAllowed(criteria.accountType, QStringLiteral("461")))
        return true;
    if (output == ReportOutput::Silent)
        return PrintGrandLivrePages(criteria);
    return reportrunsPrinted(QStringLiteral("Grand-livre"), [&](const std::function<void(const QString&)>& open) {
        return PrintGrandLivrePages(criteria, open);
    });
}

} // namespace kvb
