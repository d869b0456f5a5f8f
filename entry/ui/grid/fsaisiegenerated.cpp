#include "entry/ui/grid/fsaisiegenerated.h"

#include "accounts/accountlist/accountlistflags.h"
#include "entry/generated/generatedentries.h"
#include "entry/ui/grid/fsaisie.h"

#include <QPointer>

namespace kvb {

namespace {

// The entry window whose settlement series runs, null when none.
QPointer<FSaisie>& fsaisiegeneratedSeries()
{
    static QPointer<FSaisie> window;
    return window;
}

void fsaisiegeneratedShowList(bool shown)
{
    if (AccountListWindow().ShowList)
        AccountListWindow().ShowList(shown);
}

} // namespace

bool AutoDepot(FSaisie& window, const QString& sNumJl, const QString& sNomJl, const QString& amountText, double pFranc,
               const QString& sRefRem)
{
    window.Show();
    window.raise();
    const bool typed = TypeAutoDepot(window.Model(), sNumJl, sNomJl, amountText, pFranc, sRefRem);
    window.Sync();
    if (!typed)
        return false;
    window.Flags().enregistrementConfirmed = true;
    const PostingOutcome outcome = window.Comptabiliser();
    window.Flags().enregistrementConfirmed = false;
    return outcome == PostingOutcome::Posted;
}

bool SoldeCLI(FSaisie& window)
{
    window.Show();
    window.raise();
    fsaisiegeneratedSeries() = nullptr;
    AccountListEntryPoints& list = AccountListWindow();
    const qint32 account = list.GetElem ? list.GetElem() : 0;
    SettlementStep step = SettlementStep::Refused;
    if (account > 0) {
        // The payment details of the settlement are captured with the list out of the way.
        fsaisiegeneratedShowList(false);
        step = TypeSoldeCLI(window.Model(), account);
    }
    window.Sync();
    if (step == SettlementStep::Typed) {
        fsaisiegeneratedSeries() = &window;
        return true;
    }
    if (step == SettlementStep::Abandoned)
        window.Unload();
    fsaisiegeneratedShowList(true);
    return false;
}

void ContinueSoldeCLI(FSaisie& window)
{
    if (fsaisiegeneratedSeries() != &window)
        return;
    fsaisiegeneratedSeries() = nullptr;
    if (AccountListWindow().SupprimeElem)
        AccountListWindow().SupprimeElem();
    if (!SoldeCLI(window))
        window.Unload();
}

void EndSoldeCLI(FSaisie& window)
{
    if (fsaisiegeneratedSeries() != &window)
        return;
    fsaisiegeneratedSeries() = nullptr;
    fsaisiegeneratedShowList(true);
}

} // namespace kvb
