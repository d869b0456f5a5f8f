/*
 * Keeps the popup and the archive history in two separate statics, so either can be installed
 * without the other and in any order. Each getter returns a reference to an empty function until
 * its installer has run.
 */
#include "accounts/ui/hooks/exercisepopup.h"

namespace kvb {

namespace {

ExercisePopup& exercisepopupInstalled()
{
    static ExercisePopup popup;
    return popup;
}

CptArchiveHistory& exercisepopupArchiveHistory()
{
    static CptArchiveHistory history;
    return history;
}

} // namespace

void InstallCptArchiveHistory(CptArchiveHistory history)
{
    exercisepopupArchiveHistory() = std::move(history);
}

const CptArchiveHistory& InstalledCptArchiveHistory()
{
    return exercisepopupArchiveHistory();
}

void InstallExercisePopup(ExercisePopup popup)
{
    exercisepopupInstalled() = std::move(popup);
}

const ExercisePopup& InstalledExercisePopup()
{
    return exercisepopupInstalled();
}

} // namespace kvb
