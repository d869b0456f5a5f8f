#include "accounts/ui/exercisepopup.h"

namespace kvb {

namespace {

ExercisePopup& exercisepopupInstalled()
{
    static ExercisePopup popup;
    return popup;
}

} // namespace

void InstallExercisePopup(ExercisePopup popup)
{
    exercisepopupInstalled() = std::move(popup);
}

const ExercisePopup& InstalledExercisePopup()
{
    return exercisepopupInstalled();
}

} // namespace kvb
