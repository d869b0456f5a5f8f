// How the entry window's levy reminder and the monthly payment dialog reach the IFU history
// window, which lives above them: through its prints-menu entry, installed by the window's
// library when it registers its menu commands. Until then nothing is installed and the callers
// offer nothing that would need it.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct IfuHistoryLink {
    // Opens the window through its menu entry and chooses the month "MM/YYYY"; false when it was
    // not shown (access refused).
    std::function<bool(const QString& month)> selectMonth;
    // Opens it through its menu entry and runs the month's 2777 aid, which closes it.
    std::function<void(const QString& month)> print2777;
    // The caption of that prints-menu entry.
    QString menuCaption;
};

void InstallIfuHistoryLink(IfuHistoryLink link);
const IfuHistoryLink& InstalledIfuHistoryLink();

} // namespace kvb
