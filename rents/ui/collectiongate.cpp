#include "rents/ui/collectiongate.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/ini/rentproglink.h"
#include "core/records/prefs.h"
#include "core/users/accessrights.h"
#include "core/workstation/entryusers.h"
#include "core/workstation/lockfile.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/ui/drecul.h"
#include "rents/ui/drevdet.h"

namespace kvb::rents {

bool CollectionDayClosed(qint32 lastNo, const QString& lastClosedNo, const QDate& lastPosted, const QString& accountingDate,
                         const QString& switchOverDate)
{
    const QDate day = QDate::fromString(accountingDate, QStringLiteral("dd/MM/yyyy"));
    return QString::number(lastNo) == lastClosedNo.trimmed() && lastPosted.isValid() && lastPosted == day
        && (switchOverDate.trimmed().isEmpty() || switchOverDate.trimmed() != accountingDate);
}

namespace {

// The gate proper: the right, the daily closing elsewhere, the closed day, the rent program's
// date, the switch-over and the entry draft; then the dialog with the workstation in entry.
void collectiongatePass(int right, const QString& entryName, const CollectionGateHost& host, const std::function<void()>& dialog)
{
    if (!VerifDroitAcces(right))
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
    if (host.wentToDraft && host.wentToDraft(entryName))
        return;
    SetUserInEntry();
    dialog();
    SetUserOutOfEntry();
}

} // namespace

void OpenCollection(int kind, const CollectionGateHost& host)
{
    collectiongatePass(accessfn::EncaissementLoyers, kind == 2 ? QStringLiteral("RECUS FERMAGES") : QStringLiteral("RECUS LOYERS"), host,
                       [kind] {
                           DRecuL dialog;
                           dialog.Load();
                           if (dialog.init(kind) != 0)
                               dialog.Show(platform::ui::ShowMode::Modal);
                           dialog.Unload();
                       });
}

void OpenOwnerRemittance(int kind, const CollectionGateHost& host)
{
    collectiongatePass(accessfn::ReversementLoyers, kind == 2 ? QStringLiteral("REVERS. FERM.") : QStringLiteral("REV. LOYER"), host,
                       [kind] {
                           DRevDet dialog;
                           dialog.Load();
                           dialog.InitUnique(kind);
                           dialog.Show(platform::ui::ShowMode::Modal);
                           if (dialog.IsLoaded())
                               dialog.Unload();
                       });
}

} // namespace kvb::rents
