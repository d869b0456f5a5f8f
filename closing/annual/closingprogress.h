// The annual closing's progress window: caption "Clôture d'exercice" unless a step names its own,
// its cancel button hidden, its text set by each step. The steps that show a window of their own
// (the archive's update, the centralisation, the optimisation) leave it unloaded, so the closing
// shows it again after them. Without an installed window the closing runs unseen.
#pragma once

#include <QString>

namespace kvb {

void ClosingProgressShow(const QString& caption = QStringLiteral("Clôture d'exercice"));
void ClosingProgressText(const QString& text);
// label followed by done / total in format ("###.00 %", "##0.00 %" or "### %").
void ClosingProgressShare(const QString& label, qint64 done, qint64 total, const QString& format);
void ClosingProgressUnload();

} // namespace kvb
