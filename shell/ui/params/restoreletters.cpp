#include "shell/ui/params/restoreletters.h"

#include "core/settings/globalsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "rents/letters/templates/restoretemplates.h"

namespace kvb {

void AskRestoreStandardLetters(const QString& code)
{
    const QString title = Settings().ProgramTitle;
    if (platform::ui::MsgBox(RestoreTemplatesQuestion(), platform::ui::vbYesNo | platform::ui::vbDefaultButton2, title)
        != platform::ui::vbYes)
        return;
    const RestoreTemplatesResult result = RestoreModelesORI(code);
    if (result.restored)
        platform::ui::MsgBox(RestoreTemplatesDone(), platform::ui::vbInformation, title);
    else
        platform::ui::MsgBox(result.fault, platform::ui::vbCritical, title);
}

} // namespace kvb
