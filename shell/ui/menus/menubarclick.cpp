// The refresh of a top-level menu as it opens: entries that follow values which may have changed
// since the database was opened.
#include "core/edi/edititle.h"
#include "shell/ui/mdimain.h"

#include "core/places/sidedatabases.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "shell/menus/menuconditions.h"
#include "shell/ui/menus/menutag.h"
#include "shell/menus/menutable.h"

namespace kvb {

namespace {

} // namespace

void MDIMain::MenuBar_Click(int index)
{
    switch (MenuBarItem(index)) {
    case MenuBarItem::Comptabilite: {
        const QString compta = QStringLiteral("MenuCompta");
        setMenuEnabled(compta, 2, PrefNumber(Pref::UtilisationSaisieDAvance) == 1 && EntryAllowed());
        if (PrefNumber(Pref::EdiAutoriserValidationSimplifiee) != 0)
            setMenuCaption(compta, 23,
                           QStringLiteral("Validation simplifiée des virements ") + EdiTitle +
                               QStringLiteral(" (absence du comptable)") + QStringLiteral("..."));
        else
            setMenuCaption(compta, 23,
                           QStringLiteral("Validation des virements ") + EdiTitle + QStringLiteral("..."));
        break;
    }
    case MenuBarItem::Taxe:
        setMenuEnabled(QStringLiteral("MenuTaxe"), 31, PrefNumber(Pref::UtilisationModulesParticipations) == 1);
        setMenuEnabled(QStringLiteral("MenuTaxe"), 32, PrefNumber(Pref::UtilisationModulesParticipations) == 1);
        break;
    case MenuBarItem::Loyers:
        refreshAdvanceMenus(QStringLiteral("MenuLoyerAvance1"), 10, QStringLiteral("MenuLoyerAvance2"), 13);
        break;
    case MenuBarItem::Fermages:
        refreshAdvanceMenus(QStringLiteral("MenuFermAvance1"), 15, QStringLiteral("MenuFermAvance2"), 18);
        break;
    case MenuBarItem::Consultation:
        // The notarial chart lives in the reference database.
        setMenuEnabled(QStringLiteral("MenuConsulte"), 21, !ReferenceDb().isNothing());
        break;
    case MenuBarItem::Fenetre:
        MaintainMenuFen();
        break;
    }
}

// The sub-menus that let collections and remittances be made at the accounting date or in
// advance; their tags name the entry they stand for.
void MDIMain::refreshAdvanceMenus(const QString& first, int firstEntry, const QString& second, int secondEntry)
{
    const QString atDate = QStringLiteral("en date comptable du ") + ReadPref(Pref::DateComptable);
    const QString inAdvance = QStringLiteral("en saisie d'avance...");
    for (const auto& [array, entry] : {std::pair{first, firstEntry}, std::pair{second, secondEntry}}) {
        platform::ui::MenuArray& menu = *Menu(array);
        setMenuCaption(array, 1, atDate);
        SetMenuTag(menu, 1, QStringLiteral("PASAVANCE=") + QString::number(entry));
        setMenuCaption(array, 2, inAdvance);
        SetMenuTag(menu, 2, QStringLiteral("AVANCE=") + QString::number(entry));
    }
}

} // namespace kvb
