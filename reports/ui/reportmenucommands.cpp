/*
 * Binds menu positions to the report routines by adding one callback per entry to the MenuCommands
 * given. Registration runs no report: the access rights tested in the callbacks are checked each
 * time an entry is chosen. The print entries hand a fresh local account type to PrintBalance or
 * PrintGrandLivre, while the charges and income statistics first go through a question dialog of
 * their own.
 */
#include "reports/ui/reportmenucommands.h"

#include "core/dialogs/questiondialog.h"
#include "core/users/accessrights.h"
#include "reports/aged/agedbalance.h"
#include "reports/chargestats/statprint.h"
#include "reports/journallist/journalbalances.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/annexentries.h"
#include "reports/ui/favirerdo.h"
#include "reports/ui/reportentries.h"

namespace kvb::reports {

void AskStatChargesProduits(const QString& caption)
{
    if (!VerifDroitAcces(accessfn::ComptesGeneraux))
        return;
    // Unloading first makes the question start from a newly loaded dialog, without the texts or
    // answers of an earlier use.
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(4, false);
    dialog.SetCaption(caption);
    dialog.SetText(QStringLiteral("Option1(0)"), QStringLiteral("Impression standard"));
    dialog.SetText(QStringLiteral("Option1(1)"), QStringLiteral("Export Excel"));
    // The standard print is preselected, so confirming at once does not export.
    dialog.SetValue(QStringLiteral("Option1(0)"), true);
    dialog.ShowModal();
    // Both answers are copied before the unload below, since dialog refers to the loaded instance
    // and must not be read afterwards.
    const bool chosen = dialog.retVal == 1;
    bool exportFlag = dialog.Value(QStringLiteral("Option1(1)"));
    UnloadDQuestDiv();
    if (chosen)
        PrintStatChargesProduits(true, exportFlag);
}

void RegisterMenuCommands(MenuCommands& commands)
{
    const QString menu = QStringLiteral("MenuEtat");
    // "Plan de comptes...", "Balance...": the general accounts first.
    commands.Add(menu, 4, [](int) {
        // The type is local because PrintBalance changes it: a class chosen in one run does not
        // carry over, and the next run proposes type 1 again.
        int type = 1;
        PrintBalance(balancekind::Chart, type, true);
    });
    commands.Add(menu, 5, [](int) {
        int type = 1;
        PrintBalance(balancekind::Balance, type, true);
    });
    // "Grand-livre...".
    commands.Add(menu, 6, [](int) {
        int type = 1;
        PrintGrandLivre(type, true);
    });
    // "Liste des comptes avec oppositions...": the first class, the client accounts.
    commands.Add(menu, 38, [](int) {
        int type = 2;
        PrintBalance(balancekind::Oppositions, type, true);
    });
    // "Balances agées...": the first class too.
    commands.Add(menu, 39, [](int) {
        int type = 2;
        PrintBalance(AgedBalanceKind, type, true);
    });
    // "Liste des journaux avec solde...".
    commands.Add(menu, 32, [](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            PrintJournalBalances();
    });
    // No access test here: AskStatChargesProduits makes it before showing its question.
    commands.Add(menu, 9, [](int) { AskStatChargesProduits(QStringLiteral("Statistique charges/produits...")); });
    // "Situation bilantielle..." and the annex documents, each with its access code.
    commands.Add(menu, 8, [](int) {
        if (VerifDroitAcces(accessfn::ComptesGeneraux))
            RunSituationEntry(QStringLiteral("Situation bilantielle..."));
    });
    const QStringList annexCaptions = {"Tableau de bord...", "Analyse du fonds de roulement...", "Bilan...",
                                       "Compte de résultat...", "Annexe au bilan..."};
    // The captions follow the menu positions 17 to 21, so index 19 takes annexCaptions[2],
    // "Bilan...". Adding an entry means extending the list and the loop bound together.
    for (int index = 17; index <= 21; ++index) {
        const QString caption = annexCaptions[index - 17];
        // index and caption are captured by value because the callback runs long after the loop's
        // variables are gone.
        commands.Add(menu, index, [index, caption](int) {
            // Position 17 is tested against ClotureJournaliere, positions 18 to 21 against
            // ComptesGeneraux.
            if (VerifDroitAcces(index == 17 ? accessfn::ClotureJournaliere : accessfn::ComptesGeneraux))
                RunAnnexEntry(index, caption);
        });
    }
    // "Clients à virer au DO dans 1, 8 et 20 jours..." of the consultation menu.
    commands.Add(QStringLiteral("MenuConsulte"), 13, [](int) { OpenFAVirerDO(); });
}

} // namespace kvb::reports
