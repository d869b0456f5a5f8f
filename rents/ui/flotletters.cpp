// The lot window's letters: the sheet chosen in the print question, merged for the lot and the
// lease shown in its leases grid.
#include "rents/ui/flot.h"

#include "core/dialogs/questiondialog.h"
#include "platform/os/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/letters/rtfoutput.h"
#include "rents/letters/lotletter.h"

#include <QDir>
#include <QTableWidget>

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
    const QTableWidgetItem* leaseItem = SSDBGrid2->currentRow() >= 0 ? SSDBGrid2->item(SSDBGrid2->currentRow(), 0) : nullptr;
    const qint32 lease = leaseItem ? leaseItem->data(Qt::UserRole).toInt() : 0;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    const RentLetterResult result = LettreFicheLot(lease, CurrentNum(), work, kind);
    if (result.due)
        AppendRtfLetter(doc, work, ++doc.letters);
    else if (!result.fault.isEmpty())
        platform::ui::MsgBox(result.fault, platform::ui::vbExclamation, QStringLiteral("Impression"));
    CloseRtfDoc(doc);
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
}

} // namespace kvb
