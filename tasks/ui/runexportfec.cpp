#include "tasks/ui/runexportfec.h"

#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "print/ui/dialog/ddateannexe.h"
#include "tasks/exports/fecexport.h"

#include <QLabel>
#include <QLineEdit>

namespace kvb {

void RunExportFec()
{
    using namespace platform::ui;
    if (CurrentUser().COMPTA1 != 1) {
        MsgBox(QStringLiteral("Vos droits d'accès n'autorisent pas l'accès à ce module !"), vbCritical, QStringLiteral("Interdit"));
        return;
    }
    DdateAnnexe& dialog = DefaultForm<DdateAnnexe>();
    dialog.SetCaption(QStringLiteral("Export FISCAL"));
    dialog.Label1->setText(QStringLiteral("Export en date comptable : "));
    dialog.Text1->setText(ReadPref(Pref::DateComptable));
    dialog.Show(ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString date = dialog.Text1->text();
    dialog.Unload();
    if (ok && !ExportFec(date))
        MsgBox(QStringLiteral("L'export FISCAL a été interrompu, il n'est pas valable et ne peut être transmis."), vbCritical,
               QStringLiteral("Export FISCAL"));
}

} // namespace kvb
