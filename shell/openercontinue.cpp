#include "shell/openercontinue.h"

#include "core/globalsettings.h"
#include "core/menubar.h"
#include "core/programini.h"
#include "core/rentproglink.h"
#include "core/userhisto.h"
#include "platform/vb/strings.h"
#include "schema/repairopening.h"
#include "shell/menuconditions.h"
#include "shell/menutag.h"
#include "shell/openerfiles.h"
#include "shell/openerlogin.h"
#include "shell/openerrunlogs.h"
#include "shell/openerstartofday.h"
#include "shell/programrecordsets.h"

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
