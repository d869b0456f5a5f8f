#include "rents/ui/runs/duenoticerun.h"

#include "core/records/prefs/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "rents/ui/runs/dindex.h"

namespace kvb {

int IndexationMonthsAhead()
{
    const int months = int(platform::Val(ReadPref(Pref(172))));
    return (months == 0 ? 1 : months) - 1;
}

DueNoticeHooks RentDueNoticeHooks(const rents::RentMenuServices& services)
{
    DueNoticeHooks hooks;
    hooks.otherPostBusy = [] {
        return platform::ui::MsgBox(QStringLiteral("La mise à jour des avis d'échéance est en cours sur un autre poste de saisie.\r"
                                                   "Veuillez patienter jusqu'à ce que celle-ci soit terminée..."),
                                    platform::ui::vbOKCancel + platform::ui::vbInformation, QStringLiteral("Mise à jour en cours"))
               == platform::ui::vbOK;
    };
    hooks.offerIndexation = [services] { OfferIndexation(services); };
    hooks.quit = services.quit;
    return hooks;
}

void RunDueNotices(qint32 lease, bool offer, const rents::RentMenuServices& services)
{
    GenereAvisEcheance(lease, offer, RentDueNoticeHooks(services));
}

void ShowIndexationDialog(DIndex& dialog, const rents::RentMenuServices& services)
{
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.IsLoaded())
        dialog.Unload();
    if (dialog.NoticesToRegenerate())
        RunDueNotices(0, false, services);
}

void OfferIndexation(const rents::RentMenuServices& services)
{
    const int months = IndexationMonthsAhead();
    int count = 0;
    {
        DIndex counting(services.indexStore(), RentDueNoticeHooks(services));
        counting.Load();
        count = counting.init(months);
        if (counting.IsLoaded())
            counting.Unload();
    }
    if (count <= 0)
        return;
    if (platform::ui::MsgBox(QStringLiteral("Avant de mettre à jour tous les avis d'échéance, il y a ") + QString::number(count)
                                 + QStringLiteral(" fiche(s) de bail à indexer !\rVoulez-vous les indexer maintenant ?"),
                             platform::ui::vbYesNo, QStringLiteral("Avis d'échéance"))
        != platform::ui::vbYes)
        return;
    DIndex dialog(services.indexStore(), RentDueNoticeHooks(services));
    dialog.Load();
    if (dialog.init(months) > 0)
        ShowIndexationDialog(dialog, services);
    else if (dialog.IsLoaded())
        dialog.Unload();
}

} // namespace kvb
