/*
 * Carries a year's opening on from the choice in the menu to a usable window: logs, recordsets,
 * settings, menus, repairs, then the login. The menu click gets here only when OpenYearFromMenu
 * reports Opened; its other results go back to the caller unchanged.
 */
#include "shell/openercontinue.h"

#include "core/globalsettings.h"
#include "core/programini.h"
#include "core/rentproglink.h"
#include "core/userhisto.h"
#include "platform/vb/strings.h"
#include "schema/repairopening.h"
#include "shell/menuconditions.h"
#include "shell/openerfiles.h"
#include "shell/openerlogin.h"
#include "shell/openerrunlogs.h"
#include "shell/openerstartofday.h"
#include "shell/programrecordsets.h"
#include "shell/yearlistmenu.h"

namespace kvb {

YearOpening ContinueYearOpening(YearOpeningWindow& window, int index)
{
    YearList& years = window.Years();
    const QString path = years.Path(index);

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

    // The edition word comes from the settings loaded above, and the list must have it before the
    // menu and window captions are taken from the list.
    years.UseEditionWord(Settings().EditionWord);
    DrawYearMenuCaptions(window.YearMenu(), years);
    window.SetCaption(years.Caption(index));
    // The path is put in capitals first, so "kvb.mdb" matches too.
    if (platform::UCase(path).endsWith(QLatin1String("KVB.MDB")))
        WriteRentProgState();
    window.MasqueOptionsTALVO();
    window.ApplyRentFarmModules();
    WriteProgramParam(QStringLiteral("DLLCONFIG_REG"), QStringLiteral("0"));

    RunOpeningRepairs();
    window.StartTimer1();
    // When the login returns false the opening stops as Ended, and neither the notice nor the
    // first timer run takes place.
    if (!LoginAtOpening(window, years.Caption(index)))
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
