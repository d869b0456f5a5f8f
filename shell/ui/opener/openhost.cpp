#include "shell/ui/opener/openhost.h"

namespace kvb {

YearOpenHost::YearOpenHost(YearOpeningWindow& window, const QString& databasePath, const QString& caption)
    : MainDbUpgradeHost(databasePath), window_(window), caption_(caption)
{
}

int YearOpenHost::DoQuit(qint16& ask) { return window_.DoQuit(ask); }

void YearOpenHost::EndProgram()
{
    ended_ = true;
    window_.EndProgram();
}

QString YearOpenHost::YearCaption() const { return caption_; }

} // namespace kvb
