#include "reports/ui/annexentries.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/ddateannexe.h"
#include "reports/annex/annexprint.h"
#include "reports/dashboard/tdbbreakdown.h"
#include "reports/dashboard/tdbduration.h"
#include "reports/dashboard/tdbvalues.h"
#include "reports/situation/situationprint.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <optional>

namespace kvb {

namespace {

// The date typed in the annex date dialog, preset with the accounting date; nothing on "Annuler".
// Mode 1 offers "Ventilation des rubriques"; breakdown tells whether it was ticked.
std::optional<QString> annexEntryDate(const QString& caption, qint16 mode = 0, bool* breakdown = nullptr)
{
    LayoutValues().AnnexDate = ReadPref(Pref::DateComptable);
    DdateAnnexe& dialog = platform::ui::DefaultForm<DdateAnnexe>();
    dialog.SetCaption(caption);
    dialog.Text1->setText(LayoutValues().AnnexDate);
    dialog.init(mode);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString date = dialog.Text1->text();
    if (breakdown != nullptr)
        *breakdown = mode == 1 && dialog.Check1->isChecked();
    dialog.Unload();
    if (!ok)
        return std::nullopt;
    return date;
}

// The breakdown of the headings is kept from the collaborators' profiles without right COMPTA4.
bool annexBreakdownAllowed()
{
    const CurrentUserRecord& user = CurrentUser();
    const int p = user.PROFIL;
    if ((p != 2 && p != 3 && p != 5) || user.COMPTA4 == 1)
        return true;
    platform::ui::MsgBox(
        QStringLiteral("Vos droits d'accès n'autorisent pas l'accès à l'édition du Tableau de bord avec ventilation des rubriques."),
        platform::ui::vbCritical, QStringLiteral("Attention"));
    return false;
}

QString annexEntryCode(int index, const QString& date)
{
    switch (index) {
    case 17: {
        const int version = GetTdbVersion(date);
        return version == 2 ? QStringLiteral("TDB_2011") : version == 1 ? QStringLiteral("TDB") : QStringLiteral("1144");
    }
    case 18:
        return QStringLiteral("2233");
    case 19:
        return QStringLiteral("6677");
    case 20:
        return QStringLiteral("RESULTAT");
    default:
        return QStringLiteral("8899");
    }
}

} // namespace

void RunSituationEntry(const QString& caption)
{
    if (std::optional<QString> date = annexEntryDate(caption))
        PrintSituationBilan(*date, 1);
}

void RunAnnexEntry(int index, const QString& caption)
{
    bool breakdown = false;
    const std::optional<QString> date = annexEntryDate(caption, index == 17 || index == 18 ? 1 : 0, &breakdown);
    if (!date || !ArchTextDate(*date).isValid())
        return;
    if (breakdown) {
        // The second-time window's print, its boxes as that window opens them.
        if (annexBreakdownAllowed())
            PrintTdbBreakdown(*date, true, true, QStringLiteral("Inspection comptable"));
        return;
    }
    if (ArchTextDate(*date) > ArchTextDate(ReadPref(Pref::DateComptable))) {
        platform::ui::MsgBox(QStringLiteral("La date ne peut pas être supérieure à la dernière journée comptable !"),
                             platform::ui::vbCritical, QStringLiteral("Date invalide !"));
        return;
    }
    const QString code = annexEntryCode(index, *date);
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    OpenPrintJob(caption);
    bool status = CalcAnnexe(code, *date, QString(), 0, MainDb());
    // The old dashboard carries the working-capital analysis when its own entry is hidden.
    if (code == QLatin1String("1144") && GetTdbVersion(ReadPref(Pref::DateComptable)) != 0)
        status = CalcAnnexe(QStringLiteral("2233"), *date, QString(), 0, MainDb());
    ClosePrintJob();
    ShowTdbDuration(elapsed);
    if (!status)
        return;
    DispatchPrintJob(answer);
    // A dashboard printed for an earlier day keeps that day's values in the history.
    if (code.startsWith(QLatin1String("TDB")) && ArchTextDate(*date) < ArchTextDate(ReadPref(Pref::DateComptable)))
        StoreTdbValues(*date);
}

} // namespace kvb
