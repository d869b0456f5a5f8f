#include "shell/startup/startupstate.h"

namespace kvb {

StartupState& Startup()
{
    static StartupState state;
    return state;
}

QString ShortReleaseText()
{
    return QStringLiteral("Release ") + ProgramReleaseText.mid(12);
}

QString DashboardCodes(int dashboardVersion)
{
    if (dashboardVersion == 0)
        return QStringLiteral("N022/N023/N024/N071/N145");
    return QStringLiteral("N129/N139/N149/N169/N189/N219/N199/N259/N301/N172/N109/N109-1/N169/N169-1/N291/"
                          "N291-1/N292/N292-1/N296/N296-1/N301/N301-1");
}

QString FolderOfPath(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

void SetDataFolderPaths(StartupState& state, const QString& dataFolder, const QString& exeName)
{
    state.DataFolder = dataFolder;
    state.RestJournalsFolder = dataFolder + QStringLiteral("Anx\\#DLL\\API-REST\\Journaux\\");
    state.LandRegistryServicesFile = QStringLiteral("ServiceReal-Kvb.txt");
    state.RenumDapMarker = dataFolder + QStringLiteral("Kvb-RenumDAP");
    state.RenumDapRunningMarker = dataFolder + QStringLiteral("Kvb-RenumDAPEnCours");
    state.MultiSaisieMarker = dataFolder + QStringLiteral("Kvb-MultiSaisie");
    state.ProgramCopy = dataFolder + exeName + QStringLiteral(".exe");
    state.TemplateFolder = dataFolder + QStringLiteral("Canevas\\");
    state.Template2016Folder = state.TemplateFolder + QStringLiteral("TARIF2016\\");
    state.Template2020Folder = state.TemplateFolder + QStringLiteral("TARIF2020\\");
    state.UpdateFolder = dataFolder.chopped(dataFolder.endsWith(QLatin1Char('\\')) ? 1 : 0) + QStringLiteral("-SAV\\Maj\\");
    state.LcrFolder = dataFolder + QStringLiteral("LCR\\");
    state.LettersFolder = dataFolder + QStringLiteral("Courriers\\");
    state.RtfLettersFolder = dataFolder + QStringLiteral("Courriers RTF\\");
    state.ProjectsFolder = dataFolder + QStringLiteral("Projets\\");
    state.RentFolder = dataFolder + QStringLiteral("Gestion\\");
}

} // namespace kvb
