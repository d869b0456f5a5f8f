// The menus of the main window as designed: the top-level items of MenuBar with the control array
// each opens, the entries of every array with their captions, and the entries that open a
// sub-menu. The item indexes are the command numbers other windows call the handlers with.
#pragma once

#include <QString>
#include <span>

namespace kvb {

// A top-level item of MenuBar. Hidden ones are popups that their windows show.
struct MenuHead {
    int index;
    const char* caption;
    const char* array;
    bool visible;
};

// An entry of a control array. "-" is a separator; an empty caption is the design-time item of
// an array whose entries are made at run time. The shortcut is shown; the function keys are
// polled by the main window, Ctrl with a function key is the main window's own shortcut, and text
// boxes handle their own editing keys.
struct MenuEntry {
    const char* array;
    int index;
    const char* caption;
    const char* shortcut = nullptr;
    bool visible = true;
};

// An entry that opens the sub-menu of another array.
struct SubMenuLink {
    const char* array;
    int index;
    const char* subArray;
};

std::span<const MenuHead> MenuHeads();
std::span<const MenuEntry> MenuEntries();
std::span<const SubMenuLink> SubMenuLinks();

// The caption an entry of the table has by design; nullptr for an entry the table has not.
const char* DesignCaption(const char* array, int index);

// The help menu's document groups: group n (1 to HelpGroupCount) is the sub-menu
// HelpGroupArray(n), "menuHelpGroup<n>", of menuHelp item HelpGroupHeading(n).
constexpr int HelpGroupCount = 18;
constexpr int HelpGroupLastItem = 50;
constexpr int HelpGroupHeading(int group)
{
    return 20 + 10 * group;
}
QString HelpGroupArray(int group);

// The indexes the menu code tests, one enum per array.
// MenuBar: the top-level items.
enum class MenuBarItem {
    Comptabilite = 1, // "Comptabilité"
    Taxe = 3,         // "Taxe"
    Loyers = 4,       // "Loyers"
    Fermages = 5,     // "Fermages"
    Consultation = 6, // "Consultation"
    Fenetre = 10,     // "Fenêtre"
};

// MenuCompta: "Comptabilité".
enum class MenuComptaItem {
    SaisieEcritures = 1,       // "Saisie des écritures..."
    SaisieAvance = 2,          // "Saisie d'avance..."
    RapprochementsBancaires = 12, // "Rapprochements bancaires..."
    ClotureJournaliere = 29,   // "Clôture journalière... "
    ParametresGeneraux = 31,   // "Paramètres généraux..."
    ParametresLoyers = 32,     // "Paramètres des loyers..."
    ParametresFermages = 33,   // "Paramètres des fermages..."
    ImpressionsDifferees = 36, // "Impressions différées..."
    Quitter = 38,              // "Quitter"
};

// MenuUtil: "Utilitaires".
enum class MenuUtilItem {
    BasculementEuro = 12,    // "Basculement FRF -> EUR"
    JournalDeBord = 15,      // "Journal de bord..."
    SuiviModifications = 18, // "Suivi des modifications des paramètres et des données comptables..."
    DiagnosticFichiers = 21, // "Diagnostic des fichiers..."
    CorrectionDiagnostic = 22, // "Correction des erreurs du diagnostic..."
    UtilitairesTechniques = 23, // "Utilitaires techniques..."
    MiseAZeroEssai = 41,     // "Mise à zéro de la comptabilité 'Essai'"
    CopieSav = 80,           // "Copie en C:\\TALVO-SAV..."
};

// menuHelp: "?".
enum class MenuHelpItem {
    APropos = 1,            // " A propos de TALVO-COMPTA..."
    AideRaccourcis = 3,     // " Aide aux raccourcis "
    Calculatrice = 11,      // " Calculatrice..."
    Messages = 16,          // " Messages de WEX Talvo - Groupe Bremodin..."
    EnvoyerMessage = 17,    // " Envoyer un message à WEX Talvo - Groupe Bremodin..."
};

// MenuEdit: "&Edition".
enum class MenuEditItem {
    Annuler = 1,          // "Annuler"
    Couper = 3,           // "Couper"
    Copier = 4,           // "Copier"
    Coller = 5,           // "Coller"
    Effacer = 7,          // "Effacer"
    ToutSelectionner = 8, // "Tout sélectionner"
};

// MenuFen: "Fenêtre".
enum class MenuFenItem {
    Aucune = 1, // "(aucune)"
};

} // namespace kvb
