// The popup of the account windows' "Exercice..." button, made by the main window (its exercise
// list and hidden menu): installed at start-up; without it the button stays disabled.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace kvb {

struct ExercisePopupRequest {
    QWidget* window = nullptr;  // the account window, the popup placed in its coordinates
    bool fcpt = false;          // FCpt (not the rent-management FCptG)
    QString classe;             // the window's class, "" for the general accounts
    QPoint at;
};

// Answers the chosen database's path, "***" for "Archives...", "" when dismissed.
using ExercisePopup = std::function<QString(const ExercisePopupRequest&)>;

void InstallExercisePopup(ExercisePopup popup);
const ExercisePopup& InstalledExercisePopup();

// The popup's "Archives...": the account's lines in the office's archive (num: its NUM; caption: the
// window's, the title of its messages). Installed by the archives; without it the item stays disabled.
using CptArchiveHistory = std::function<void(qint32 num, const QString& caption)>;
void InstallCptArchiveHistory(CptArchiveHistory history);
const CptArchiveHistory& InstalledCptArchiveHistory();

} // namespace kvb
