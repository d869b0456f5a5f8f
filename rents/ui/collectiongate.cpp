#include "rents/ui/collectiongate.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/ini/rentproglink.h"
#include "core/records/prefs.h"
#include "core/users/accessrights.h"
#include "core/workstation/entryusers.h"
#include "core/workstation/lockfile.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/ui/drecul.h"

namespace kvb::rents {

bool CollectionDayClosed(qint32 lastNo, const QString& lastClosedNo, const QDate& lastPosted, const QString& accountingDate,
                         const QString& switchOverDate)
{
    const QDate day = QDate::fromString(accountingDate, QStringLiteral("dd/MM/yyyy"));
    return QString::number(lastNo) == lastClosedNo.trimmed() && lastPosted.isValid() && lastPosted == day
        && (switchOverDate.trimmed().isEmpty() || switchOverDate.trimmed() != accountingDate);
}

void OpenCollection(int kind, const CollectionGateHost& host)
{
    if (!VerifDroitAcces(accessfn::EncaissementLoyers))
        return;
    if (IsLockRecBusy(lockrec::DateChange)) {
        platform::ui::MsgBox(QStringLiteral("La clôture journalière en cours sur un autre poste n'autorise pas l'accès à la saisie pour le moment."),
                             platform::ui::vbCritical, QStringLiteral("Saisie pas autorisée"));
        return;
    }
    const QString accountingDate = ReadPref(Pref::DateComptable);
    if (CollectionDayClosed(GetLastNoEcr(false, QString(), true), ReadPref(Pref(4)), GetLastPostedDate(), accountingDate,
                            ReadPref(Pref(156)))
        && platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment saisir à la journée du ") + accountingDate
                                    + QStringLiteral(" qui est clôturée ?"),
                                platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2, host.itemCaption)
               != platform::ui::vbYes)
        return;
    if (!CheckRentProgDate())
        return;
    if (ReadPref(Pref(153)).trimmed() == QLatin1String("1")) {
        platform::ui::MsgBox(QStringLiteral("La comptabilisation d'écriture n'est pas autorisée tant que\r\nle basculement FRF -> EUR n'est pas terminé !"),
                             platform::ui::vbCritical, QStringLiteral("Impossible"));
        return;
    }
    if (host.wentToDraft && host.wentToDraft(kind == 2 ? QStringLiteral("RECUS FERMAGES") : QStringLiteral("RECUS LOYERS")))
        return;
    SetUserInEntry();
    {
        DRecuL dialog;
        dialog.printReceipts = host.printReceipts;
        dialog.Load();
        if (dialog.init(kind) != 0)
            dialog.Show(platform::ui::ShowMode::Modal);
        dialog.Unload();
    }
    SetUserOutOfEntry();
}

} // namespace kvb::rents
