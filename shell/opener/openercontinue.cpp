#include "shell/opener/openercontinue.h"

#include "core/settings/globalsettings.h"
#include "core/ui/forms/menubar.h"
#include "core/settings/programini.h"
#include "core/ini/rentproglink.h"
#include "core/users/userhisto.h"
#include "platform/vb/strings.h"
#include "schema/repair/repairopening.h"
#include "shell/menus/menuconditions.h"
#include "shell/menus/menutag.h"
#include "shell/opener/openerfiles.h"
#include "shell/opener/openerlogin.h"
#include "shell/opener/openerrunlogs.h"
#include "shell/opener/openerstartofday.h"
#include "shell/opener/programrecordsets.h"

namespace kvb {

namespace {

// Every item of the exercise menu in the edition's words.
void openercontinueEditionCaptions(platform::ui::MenuArray& menu)
{
    for (const int index : menu.Indices()) {
        const QString caption = menu.Caption(index);
        const QString edited = QString(caption).replace(QStringLiteral("Comptabilité "), Settings().EditionWord);
        if (edited != caption)
            SetMenuProp(QStringLiteral("Caption"), &menu, index, edited);
    }
}

} // namespace

YearOpening ContinueYearOpening(YearOpeningWindow& window, int index)
{
    platform::ui::MenuArray& menu = window.YearMenu();
    const QString path = MenuTag(menu, index);

    RecordProgramVersionDates();
    ImportRunLogs(path);
    ImportBackupHisto();
    InstallUpdatedConsultationProgram();
    window.MenuEnable1();
    RecordLastOpenedDb(path);

    OpenProgramRecordsets();
    LoadGlobalSettings();
    MakeClosingArchiveFolder();
    window.MenuEnable2();

    openercontinueEditionCaptions(menu);
    window.SetCaption(menu.Caption(index));
    if (platform::UCase(path).endsWith(QLatin1String("KVB.MDB")))
        WriteRentProgState();
    window.MasqueOptionsTALVO();
    window.ApplyRentFarmModules();
    WriteProgramParam(QStringLiteral("DLLCONFIG_REG"), QStringLiteral("0"));

    RunOpeningRepairs();
    window.StartTimer1();
    if (!LoginAtOpening(window, menu.Caption(index)))
        return YearOpening::Ended;

    DropEuroSwitchOverWithoutEntry();
    OfferIfuNotice();
    if (IfuMenuFlag())
        window.MasqueOptionsTALVO();
    window.RunTimer1Once();
    return YearOpening::Opened;
}

YearOpening MenuExercice_Click(YearOpeningWindow& window, int index)
{
    const YearOpening opening = OpenYearFromMenu(window, index);
    return opening == YearOpening::Opened ? ContinueYearOpening(window, index) : opening;
}

} // namespace kvb
