// La fenêtre « Journal de bord - Intervention technique » : la fin d'une intervention du technicien.
// The technician log window "Journal de bord - Intervention technique": on screen while the
// maker's technician works, it ends the intervention, either recorded in the activity journal
// ("Intervention terminée") or without a trace ("Intervention abandonnée"), then logs in again
// the user who was working before. An intervention still open when the program closes is kept
// in the resume file and taken up again at the next opening of the same database.
#pragma once

#include "core/users/userwindows.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/variant.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

// "C:\KVB-INTERV.INI", redirected where the user may write: section INTERV, MODE, MOTIF, DB.
QString TechResumeFilePath();

// From the opening of a database: an intervention left open on this very database is put back
// into FTech and declared under way again, from now on.
void ResumeTechIntervention();

class FTech;

// Keeps the technician log window at the main window's lower right corner (240 twips from its
// right edge, 1080 from its bottom), as the main window's resizing does.
void PlaceTechLog(FTech& tech);

class FTech : public platform::ui::Window, public TechLogWindow {
    Q_OBJECT
public:
    FTech();

    // 0 "Intervention terminée", 2 "Intervention abandonnée"; 1 only takes the focus.
    void Command1_Click(int index);

    void StartIntervention(const QString& reason, int modeIndex, const platform::Variant& start) override;
    int InterventionKind() const override;

    // When the intervention started: the accounting date with the time the code was accepted.
    platform::Variant dDate;

    // Controls, under their own names.
    QLabel* Label1;    // "Motif de l'intervention"
    QLineEdit* Text1;  // the reason
    QLabel* Label2;    // "Mode d'intervention :"
    QComboBox* Combo1; // the mode; item data the journal TYPE
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    // The two buttons as wide as the longer caption in the window's font; the window widens with
    // them.
    void fitButtonsToCaptions();
    void finish();
    void abandon();
    void writeResumeFile() const;
    // The user of before the intervention logs in again; giving up quits the program.
    void logInUserBefore();
};

} // namespace kvb
