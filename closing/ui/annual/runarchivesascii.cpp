#include "closing/ui/annual/runarchivesascii.h"

#include "closing/asciiarchives/asciiarchiveexport.h"
#include "core/dialogs/questiondialog.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

constexpr int runarchivesQuestionMode = 7;

} // namespace

void RunArchivesAscii()
{
    using namespace platform::ui;
    const QString title = QStringLiteral("Archives ASCII");
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(runarchivesQuestionMode, false);
    dialog.ShowModal();
    if (dialog.retVal == 1
        && MsgBox(QStringLiteral("Vous allez effectuer les 'Archives ASCII'. Cliquez dans 'Ok' pour démarrer le traitement, sinon "
                                 "dans 'Annuler'."),
                  vbOKCancel | vbInformation, title)
               == vbOK) {
        if (ExportArchivesAscii(dialog.Text(QStringLiteral("Text1(15)")), dialog.Text(QStringLiteral("Text1(16)")),
                                dialog.Text(QStringLiteral("Text1(17)")), dialog.Value(QStringLiteral("Option1(30)"))))
            MsgBox(QStringLiteral("Les 'Archives ASCII' sont terminées. N'oubliez pas d'enlever la disquette..."), vbInformation, title);
        else
            MsgBox(QStringLiteral("Les 'Archives ASCII' ont été interrompues, elles ne sont pas valables et ne peuvent être "
                                  "sauvegardées."),
                   vbCritical, title);
    }
    UnloadDQuestDiv();
}

} // namespace kvb
