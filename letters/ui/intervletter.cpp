#include "letters/ui/intervletter.h"

#include "core/dialogs/chosenaddressee.h"
#include "core/dialogs/intervletterprinter.h"
#include "letters/ui/fcourrier.h"
#include "letters/ui/fcourrierrtf.h"
#include "letters/ui/lettermenucommands.h"
#include "letters/ui/rtfletterswindow.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "print/letters/rtf/rtfeditordata.h"

#include <QFileInfo>

namespace kvb::letters {

namespace {

// Only a template the office has is printed: the editor would otherwise print a blank letter.
void intervletterRtf(FCourrierRTF& editor, const IntervLetter& letter)
{
    const QString path = RtfLettersPath(QStringLiteral("Lettres-types\\") + letter.templateName + QStringLiteral(".rtf"));
    if (QFileInfo::exists(platform::MapPath(path))) {
        editor.doSetModified(false);
        if (editor.CourrierType(letter.templateName, QString())) {
            editor.gNumIntervFusion = letter.numInterv;
            editor.gNumCptFusion = 0;
            editor.doExecFusion(letter.mergeParameter);
            editor.doPrint(false);
            editor.doSetModified(false);
            // The user's next merge in the editor is not addressed to this person.
            editor.gNumIntervFusion = 0;
        }
    }
    ChosenAddressee().chosen = false;
}

void intervletterRichText(const IntervLetter& letter)
{
    if (auto* open = platform::ui::FindForm<FCourrier>(); open != nullptr && !open->Unload())
        return;
    FCourrier& window = LoadFCourrier();
    window.CourrierType(letter.templateName, QString());
    window.gNumIntervFusion = letter.numInterv;
    window.Fusion(*window.Rtf->document(), true, letter.mergeParameter);
    window.Imprimer(false);
    window.gNumIntervFusion = 0;
    ChosenAddressee().chosen = false;
    window.Unload();
}

} // namespace

void InstallIntervLetterPrinting()
{
    InstallIntervLetterPrinter([](const IntervLetter& letter) {
        if (FCourrierRTF* editor = LoadedFCourrierRTF(); editor != nullptr && editor->bLoaded)
            intervletterRtf(*editor, letter);
        else
            intervletterRichText(letter);
    });
}

} // namespace kvb::letters
