#include "letters/ui/partyletter.h"

#include "core/dialogs/chosenaddressee.h"
#include "core/dialogs/partyletterprinter.h"
#include "letters/ui/fcourrier.h"
#include "letters/ui/fcourrierrtf.h"
#include "letters/ui/lettermenucommands.h"
#include "letters/ui/rtfletterswindow.h"
#include "platform/os/paths.h"
#include "print/letters/rtfeditordata.h"

#include <QFileInfo>

namespace kvb::letters {

namespace {

// Only a template the office has is printed: the editor would otherwise print a blank letter.
void partyletterRtf(FCourrierRTF& editor, const PartyLetter& letter)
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
            // The user's next merge in the editor is not addressed to this party.
            editor.gNumIntervFusion = 0;
        }
    }
    ChosenAddressee().chosen = false;
}

void partyletterRichText(const PartyLetter& letter)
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

void InstallPartyLetterPrinting()
{
    InstallPartyLetterPrinter([](const PartyLetter& letter) {
        if (FCourrierRTF* editor = LoadedFCourrierRTF(); editor != nullptr && editor->bLoaded)
            partyletterRtf(*editor, letter);
        else
            partyletterRichText(letter);
    });
}

} // namespace kvb::letters
