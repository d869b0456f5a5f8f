// The choice of a commune of birth that the record checks ask for: the windows of the core
// install the birth-commune dialog's (InstallCoreWindows); a program without windows has none,
// and its checks then look nothing up.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// The dialog's myFind: department, commune and INSEE code read and written; -1 when a commune
// was found or chosen, else 0 (with its database closed too).
using CommuNaissPicker = std::function<int(QString& department, QString& commune, QString& inseeCode, bool showAll)>;

// An empty function removes the picker.
void InstallCommuNaissPicker(CommuNaissPicker picker);

// The installed picker, empty when none is.
const CommuNaissPicker& InstalledCommuNaissPicker();

} // namespace kvb
