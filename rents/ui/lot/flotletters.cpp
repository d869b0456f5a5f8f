// The lot window's prints: in the record view the sheet chosen in the print question, merged for
// the lot and its current lease; in the list view the lists of lots and the export.
#include "rents/ui/lot/flot.h"

#include "core/dialogs/questiondialog.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lotletter.h"
#include "rents/prints/lotexport.h"
#include "rents/prints/lotlist.h"

#include <QDir>

namespace kvb {

void FLot::PrintLetter()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    static const char* const sheets[] = {"Fiche de location", "Fiche technique", "Fiche technique étendue"};
    for (int i = 0; i < 3; ++i)
        dialog.SetText(QStringLiteral("Option1(%1)").arg(15 + i), QString::fromUtf8(sheets[i]));
    dialog.ShowModal();
    int kind = 0;
    if (dialog.retVal > 0) {
        for (int i = 0; i < 3; ++i)
            if (dialog.Value(QStringLiteral("Option1(%1)").arg(15 + i)))
                kind = i + 1;
    }
    UnloadDQuestDiv();
    if (kind == 0)
        return;
    const platform::ui::Hourglass hourglass;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    const RentLetterResult result = LettreFicheLot(gNumBail, CurrentNum(), work, kind);
    if (result.due)
        AppendRtfLetter(doc, work, ++doc.letters);
    else if (!result.fault.isEmpty())
        platform::ui::MsgBox(result.fault, platform::ui::vbExclamation, QStringLiteral("Impression"));
    CloseRtfDoc(doc);
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
}

void FLot::PrintList()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    static const struct {
        const char* option;
        const char* caption;
        int selection; // 0: the export
    } choices[] = {{"Option1(15)", "Liste de tous les lots", 1},
                   {"Option1(16)", "Liste des lots vacants", 2},
                   {"Option1(17)", "Liste des lots occupés", 3},
                   {"Option1(27)", "Liste des lots ayant une part locataire de CRL", 4},
                   {"Option1(28)", "Export Excel de tous les lots", 0}};
    for (const auto& choice : choices) {
        dialog.SetText(QString::fromLatin1(choice.option), QString::fromUtf8(choice.caption));
        dialog.SetVisible(QString::fromLatin1(choice.option), true);
    }
    dialog.SetValue(QStringLiteral("Option1(15)"), true);
    dialog.SetText(QStringLiteral("Check7"), QStringLiteral("Lots soumis à TVA seulement"));
    dialog.SetVisible(QStringLiteral("Check7"), true);
    dialog.ShowModal();
    int selection = -1;
    if (dialog.retVal == 1) {
        for (const auto& choice : choices)
            if (dialog.Value(QString::fromLatin1(choice.option)))
                selection = choice.selection;
    }
    const bool taxedOnly = dialog.Value(QStringLiteral("Check7"));
    UnloadDQuestDiv();
    if (selection == 0)
        ExportLotsXls();
    else if (selection > 0)
        PrintListeLots(LotListSelection(selection), taxedOnly);
}

} // namespace kvb
