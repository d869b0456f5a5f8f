#include "letters/ui/rtfletterswindow.h"

#include "archives/ui/frmlistpj.h"
#include "core/dialogs/letterstate.h"
#include "core/dialogs/letterswindowloader.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "letters/ui/fcourrierrtf.h"
#include "letters/ui/lettermenucommands.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/keystate.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/rtf/rtfeditordata.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace kvb::letters {

bool RtfComponentPresent()
{
    return ReadProgramParam(QStringLiteral("COURRIERS_RTF"), QStringLiteral("1")).trimmed() != QStringLiteral("0");
}

FCourrierRTF* LoadedFCourrierRTF()
{
    return platform::ui::FindForm<FCourrierRTF>();
}

FCourrierRTF& LoadLettersWindow()
{
    if (FCourrierRTF* loaded = LoadedFCourrierRTF(); loaded != nullptr && loaded->bLoaded)
        return *loaded;
    auto* window = new FCourrierRTF();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = LetterMenus().area ? LetterMenus().area() : nullptr;
    QWidget* frame = window;
    if (area != nullptr) {
        if (area->window()->isMinimized())
            area->window()->showNormal();
        frame = area->addSubWindow(window);
        frame->resize(window->size());
    }
    window->Load();
    window->init();
    window->ShowApp();
    window->ReSize();
    // Shown once off the area so that its controls are laid out, then hidden.
    const QPoint place = frame->pos();
    frame->move(-frame->width(), place.y());
    window->Show();
    window->Hide();
    frame->move(place);
    window->bLoaded = true;
    Letters().rtfEditorLoaded = true;
    return *window;
}

void ShowFCourrierRTF(FCourrierRTF& window)
{
    if (!window.isVisible)
        window.Start();
    window.Show();
    window.isVisible = true;
    window.activateWindow();
    window.RTFAppSetFocus();
}

void ShowLettersWindow()
{
    if (!RtfComponentPresent() || platform::ui::IsControlDown()) {
        ShowFCourrier();
        return;
    }
    FCourrierRTF* window = LoadedFCourrierRTF();
    if (window == nullptr || !window->bLoaded) {
        if (platform::ui::MsgBox(QStringLiteral("Le nouveau module de traitements des courriers n'a pas encore été activé.\r\n\r\n"
                                                "Voulez-vous l'activer maintenant ?"),
                                 platform::ui::vbYesNo + platform::ui::vbQuestion, Settings().ProgramTitle) !=
            platform::ui::vbYes) {
            ShowFCourrier();
            return;
        }
        window = &LoadLettersWindow();
    }
    ShowFCourrierRTF(*window);
}

void OpenLetterAttachment(const QString& path, const QString& account)
{
    FCourrierRTF* window = LoadedFCourrierRTF();
    if (window == nullptr || !window->bLoaded) {
        ShowLettersWindow();
        window = LoadedFCourrierRTF();
        if (window == nullptr || !window->bLoaded)
            return;
    } else {
        ShowFCourrierRTF(*window);
    }
    window->PJ_Open(path, qint32(platform::Val(account.trimmed())));
}

void InstallRtfLettersWindow()
{
    InstallLettersWindowLoader([] {
        if (RtfComponentPresent() && QFileInfo::exists(RtfLettersPath(QStringLiteral("Paramètres\\En-tête vierge.jpg"))))
            LoadLettersWindow();
    });
    SetLetterAttachmentOpener(&OpenLetterAttachment);
}

} // namespace kvb::letters
