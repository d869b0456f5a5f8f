// The template editor's prints: the open template as a table ("Imprimer..." and "Imprimer avec
// graphique..." of the "Canevas" menu print the same), and the list of the templates of the
// tariff asked for ("Imprimer la liste..."), or in project mode the list of the projects.
#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "fees/noteside/feetabchange.h"
#include "fees/print/templates/canevaslistprint.h"
#include "fees/print/templates/canevasprint.h"
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/ui/templates/dcan.h"

#include <QComboBox>
#include <QTableWidget>

namespace kvb {

void DCan::Canevas_Imprime()
{
    if (!open_ || !EditClose())
        return;
    MSFlexGrid1->setEnabled(false);
    PrintCanevas(doc, Combo4->currentText());
    MSFlexGrid1->setEnabled(true);
}

void DCan::ImprimeListe()
{
    if (IsProjectMode()) {
        PrintCanevasList({.projects = true,
                          .folder = ProjetsFolder(),
                          .subtitle = QString(),
                          .month = Combo2->currentText(),
                          .amounts = ProjectListShowsAmounts()});
        return;
    }
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(56, false);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    // The versions come newest first: 2020, 2016, then 1978.
    const QString version = dialog.Text(QStringLiteral("Combo4"));
    const int millesime = 2 - int(dialog.ListItems(QStringLiteral("Combo4")).indexOf(version));
    UnloadDQuestDiv();
    if (!confirmed || millesime < 0 || millesime > 2)
        return;
    // Kept as the decree option, which the template file dialog proposes next.
    WritePref(Pref::DecretParDefautCanevas, QString::number(DecreeOptionOfMillesime(millesime)));
    PrintCanevasList({.projects = false, .folder = FeeTemplateFolder(millesime), .subtitle = QStringLiteral("Tarif ") + version});
}

} // namespace kvb
