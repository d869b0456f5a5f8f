// The check for an update of the program, made by the maker's tool class: it compares the
// office's installation with the maker's server and downloads what is missing into
// "-SAV\WEXKVBMAJ\" beside the data folder. The tool class is not part of this program: a
// program that has one installs it here; without it no update is found.
#pragma once

#include <QString>

namespace kvb {

class MakerUpdateTool {
public:
    virtual ~MakerUpdateTool() = default;
    // Calls the tool class's method (CheckFTPUpdateWEXKVBMAJ, …) with the download folder, the
    // program stamp "YYYYMMDD hh:mm" and the office's CRPCEN; True when an update was found.
    virtual bool Check(const QString& method, QString& downloadFolder, QString& programStamp, const QString& crpcen) = 0;
};

// nullptr: none.
void InstallMakerUpdateTool(MakerUpdateTool* tool);

// The method of a mode: 1 general, 2 urgent general, 3 urgent single, other the declaration
// component.
QString UpdateCheckMethod(int mode);

// True when the tool class reports an update; any failure of the tool answers False.
bool CheckForUpdate(int mode);
// False at once on the consultation post ("KVBC"), else CheckForUpdate.
bool CheckMajUnlessKvbc(int mode);

} // namespace kvb
