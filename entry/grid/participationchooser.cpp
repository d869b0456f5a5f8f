#include "entry/grid/participationchooser.h"

namespace kvb {

namespace {

ParticipationChooser& participationchooserInstalled()
{
    static ParticipationChooser chooser;
    return chooser;
}

} // namespace

void InstallParticipationChooser(ParticipationChooser chooser)
{
    participationchooserInstalled() = std::move(chooser);
}

const ParticipationChooser& InstalledParticipationChooser()
{
    return participationchooserInstalled();
}

} // namespace kvb
