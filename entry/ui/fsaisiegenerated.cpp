/*
 * Types generated entries into the entry window: a deposit that is posted at once, and a series
 * that settles client accounts one after another. SoldeCLI takes an account from the account list
 * and records the window as the one running the series. ContinueSoldeCLI goes on only for that
 * window: it removes the element from the list, then calls SoldeCLI for the next account.
 */
#include "entry/ui/fsaisiegenerated.h"

#include "accounts/accountlist/accountlistflags.h"
#include "entry/generated/generatedentries.h"
#include "entry/ui/fsaisie.h"

#include <QPointer>

namespace kvb {

namespace {

// The entry window whose settlement series runs, null when none.
QPointer<FSaisie>& fsaisiegeneratedSeries()
{
    static QPointer<FSaisie> window;
    return window;
}

} // namespace

void AutoDepot(FSaisie& window, const QString& sNumJl, const QString& sNomJl, const QString& amountText, double pFranc,
               const QString& sRefRem)
{
    window.Show();
    window.raise();
    const bool typed = TypeAutoDepot(window.Model(), sNumJl, sNomJl, amountText, pFranc, sRefRem);
    window.Sync();
    if (!typed)
        return;
    window.Flags().enregistrementConfirmed = true;
    window.Comptabiliser();
    window.Flags().enregistrementConfirmed = false;
}

bool SoldeCLI(FSaisie& window)
{
    window.Show();
    window.raise();
    // Cleared first, so that a missing account or a refusal leaves no series running.
    fsaisiegeneratedSeries() = nullptr;
    AccountListEntryPoints& list = AccountListWindow();
    const qint32 account = list.GetElem ? list.GetElem() : 0;
    bool typed = false;
    if (account > 0) {
        switch (TypeSoldeCLI(window.Model(), account)) {
        case SettlementStep::Typed:
            fsaisiegeneratedSeries() = &window;
            typed = true;
            break;
        case SettlementStep::Abandoned:
            window.Sync();
            window.Unload();
            return false;
        case SettlementStep::Refused:
            break;
        }
    }
    window.Sync();
    return typed;
}

void ContinueSoldeCLI(FSaisie& window)
{
    if (fsaisiegeneratedSeries() != &window)
        return;
    // Cleared before the list is changed, so that a nested call arriving meanwhile does not
    // continue the series twice.
    fsaisiegeneratedSeries() = nullptr;
    if (AccountListWindow().SupprimeElem)
        AccountListWindow().SupprimeElem();
    // Without a further account typed, the series is over and its window closes.
    if (!SoldeCLI(window))
        window.Unload();
}

} // namespace kvb
