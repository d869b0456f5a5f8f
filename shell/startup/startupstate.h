// The program-wide state the start-up settles once: where the program, its ini files and the
// data live, the work folders, the texts of this release and the formats. Folder paths are path
// texts of the system and end with "\". The titles and the edition live in the program-wide
// settings (core/globalsettings.h), the amount formats in core/amountsettings.h.
#pragma once

#include <QString>

namespace kvb {

struct StartupState {
    QString TempFolder;      // the user's temporary folder
    QString WorkFolder;      // TempFolder + "KVB\"
    QString DraftFolder;     // WorkFolder + "TempKVB\": entry drafts, exchange files
    QString RtfScratchFile;  // WorkFolder + "Courrier compta.rtf"
    QString ProgramFolder;
    QString ProgramIni;      // "KVB.INI"
    QString ProductIni;      // "TALVO.INI"
    QString CurrentDbPath;   // product ini [PATHDATA] KVB
    QString DataFolder;
    QString RestJournalsFolder;
    QString LandRegistryServicesFile;
    int SynchroOption = 0;
    QString RenumDapMarker;
    QString RenumDapRunningMarker;
    QString MultiSaisieMarker;
    QString ProgramCopy;     // data folder + executable name + ".exe"
    QString TemplateFolder;
    QString Template2016Folder;
    QString Template2020Folder;
    QString UpdateFolder;    // data folder without its "\" + "-SAV\Maj\"
    QString LcrFolder;
    QString LettersFolder;
    QString RtfLettersFolder;
    QString ProjectsFolder;
    QString RentFolder;
    bool FreeResourcesQuery = false;
    bool Complete = false;   // the last database used is open
};

StartupState& Startup();

inline const QString ProgramReleaseText = QStringLiteral("Release 6.0.01-T du 31/08/2021");
// "Release " + the release text from its 13th character.
QString ShortReleaseText();
inline const QString LevyFormNumber = QStringLiteral("2777");
// The formats of percentages and rates, beside the amount formats.
inline const QString PercentFormat = QStringLiteral("##0.00");
inline const QString RateFormat = QStringLiteral("#,###,###,##0.00##");

// The paths that follow from the data folder (which ends with "\"), and the executable's name.
void SetDataFolderPaths(StartupState& state, const QString& dataFolder, const QString& exeName);

// Text cut after its last "\" ("" when it has none).
QString FolderOfPath(const QString& path);

} // namespace kvb
