// The entries that the opening of an accounting-year database settles once it has masked the
// options: those that follow the parameters of the database and the dashboard in force.
#include "shell/ui/mdimain.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/yearflags.h"
#include "core/records/books/tdbversion.h"
#include "shell/menus/menuconditions.h"

namespace kvb {

void MDIMain::SetOpeningMenuEntries()
{
    const QString taxe = QStringLiteral("MenuTaxe");
    const QString util = QStringLiteral("MenuUtil");
    showManagementFeesEntries();
    setMenuEnabled(QStringLiteral("MenuConsulte"), 2,
                   PrefNumber(Pref::ExerciceClotureSousWindows) == 1 && EntryAllowed());
    setMenuVisible(QStringLiteral("MenuEtat"), 18, GetTdbVersion(ReadPref(Pref::DateComptable)) == 0);
    setMenuVisible(QStringLiteral("MenuMakro"), 5, true);
    setMenuVisible(taxe, 9, true);
    setMenuVisible(QStringLiteral("MenuEtat"), 1, true);
    setMenuVisible(QStringLiteral("MenuLoyer"), 9, true);
    const bool chamber = PrefNumber(Pref::ChambreOuCrn) == 1;
    setMenuVisible(util, 35, chamber);
    setMenuVisible(util, 36, chamber);
    setMenuCaption(taxe, 8, QStringLiteral("Statistique par clercs..."));
    // Farm invoices are entered without the land-tax computation.
    setMenuVisible(QStringLiteral("MenuFerm"), 11, true);
    // The year's settings choose the plain collection and remittance entries or their sub-menus.
    ApplySettingsToMenus();
}

void MDIMain::showManagementFeesEntries()
{
    const bool managementFees = PrefNumber(Pref::UtilisationCalculHonorairesGestion) == 1;
    setMenuVisible(QStringLiteral("MenuTaxe"), 14, managementFees);
    setMenuVisible(QStringLiteral("MenuTaxe"), 15, managementFees);
}

void MDIMain::AfterGeneralParams()
{
    showManagementFeesEntries();
    MasqueOptionsTALVO();
    // The parameters may have changed the edition (the rent-management link) or the use of
    // advance entry: the settings they reloaded now reach the menus and the title.
    ApplySettingsToMenus();
    SetCaption(EditionCaption(windowTitle()));
}

} // namespace kvb
