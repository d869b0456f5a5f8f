// The fee templates ("Canevas\*.can") and projects ("Projets\*.pro") of the data folder rewritten
// line by line by the upgrade conversions. A file is replaced only once its new text is written
// whole; a file that cannot be read or written stays as it was and is logged.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kvb {

class UpgradeProgress;

// The new line; nullopt drops it.
using TemplateLineRewrite = std::function<std::optional<QString>(const QString& line)>;

// The templates under the label "Mise à jour des canevas... ", then the projects under "Mise à
// jour des projets... ".
void RewriteTemplateAndProjectFiles(const TemplateLineRewrite& rewrite, UpgradeProgress& progress);

} // namespace kvb
