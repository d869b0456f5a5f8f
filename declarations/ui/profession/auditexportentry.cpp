#include "declarations/ui/profession/auditexportentry.h"

#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "declarations/audit/auditexport.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/ui/dialog/ddateannexe.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace kvb {

void RunAuditExportEntry()
{
    if (!VerifDroitAcces(accessfn::ComptesGeneraux))
        return;
    const QString accounting = ReadPref(Pref::DateComptable);
    DdateAnnexe& dialog = platform::ui::DefaultForm<DdateAnnexe>();
    dialog.SetCaption(QStringLiteral("Inspection"));
    dialog.Label1->setText(QStringLiteral("Inspection en date comptable : "));
    dialog.Text1->setText(accounting);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString text = dialog.Text1->text();
    dialog.Unload();
    if (!ok)
        return;
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QDate date = QDate::fromString(text, format);
    const QDate last = QDate::fromString(accounting, format);
    const QString refused = date > last ? QStringLiteral("La date ne peut pas être supérieure à la dernière journée comptable !")
                            : date < QDate(last.year(), 1, 1)
                                ? QStringLiteral("La date ne peut pas être inférieure au premier jour de l'année en cours !")
                                : QString();
    if (!refused.isEmpty()) {
        platform::ui::MsgBox(refused, platform::ui::vbCritical, QStringLiteral("Date invalide !"));
        return;
    }
    WriteAuditExport(text);
}

} // namespace kvb
