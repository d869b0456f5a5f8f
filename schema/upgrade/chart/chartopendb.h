// The parts of the 2006 chart conversion that only the open database goes through: the fee
// templates and projects on disk, the fee lines, the account parameters and the model entries.
#pragma once

#include <QString>
#include <optional>

namespace kvb {

class UpgradeProgress;

// One line of a fee template or project as converted; nullopt when the line goes.
std::optional<QString> ConvertTemplateLine(const QString& line);

// The DATA text of a model entry as converted.
QString ConvertModelData(const QString& data);

void ConvertOpenDbFiles(UpgradeProgress& progress);
void ConvertOpenDbRecords(UpgradeProgress& progress);

} // namespace kvb
