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
