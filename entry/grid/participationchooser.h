// The choice of an unsettled participation when "PR" (to receive) or "PP" (due) is typed as a
// line's amount. The chooser belongs to the participations feature, above this one: it is
// installed at start-up and the amount cell calls it.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

struct ParticipationChoice {
    qint32 num = 0; // the participation chosen, 0 when none
    QString amount; // the note's total, amount format
    QString label;  // "PR*…" or "PP*…"
};

// The chooser of an account's participations of a kind ("AR" or "AP"); an empty answer when
// there is nothing to choose or the user cancelled.
using ParticipationChooser = std::function<ParticipationChoice(qint32 account, const QString& kind)>;

// An empty function uninstalls.
void InstallParticipationChooser(ParticipationChooser chooser);
const ParticipationChooser& InstalledParticipationChooser();

} // namespace kvb
