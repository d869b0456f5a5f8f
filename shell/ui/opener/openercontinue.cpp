#include "shell/ui/opener/openercontinue.h"

#include "core/settings/globalsettings.h"
#include "core/ui/forms/menubar.h"
#include "core/settings/programini.h"
#include "core/ini/rentproglink.h"
#include "core/users/userhisto.h"
#include "platform/vb/strings.h"
#include "schema/repair/repairopening.h"
#include "shell/menus/menuconditions.h"
#include "shell/ui/menus/menutag.h"
#include "shell/opener/openerfiles.h"
#include "shell/ui/opener/openerlogin.h"
#include "shell/opener/openerrunlogs.h"
#include "shell/opener/openerstartofday.h"
#include "shell/opener/programrecordsets.h"
#include "shell/ui/years/yearlistmenu.h"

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
    window.AllFCptLoad();

    years.UseEditionWord(Settings().EditionWord);
    DrawYearMenuCaptions(window.YearMenu(), years);
    window.SetCaption(years.Caption(index));
    if (platform::UCase(path).endsWith(QLatin1String("KVB.MDB")))
        WriteRentProgState();
    window.MasqueOptionsTALVO();
    window.ApplyRentFarmModules();
    WriteProgramParam(QStringLiteral("DLLCONFIG_REG"), QStringLiteral("0"));

    RunOpeningRepairs();
    window.StartTimer1();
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
