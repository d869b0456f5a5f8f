// La fenêtre « Ecriture automatique » « Correction des prélèvements sur reçu d'intérêts » : refait un prélèvement.
// DPrelevManuel, "Correction des prélèvements sur reçu d'intérêts...": the interest receipt of a
// matter's closing found by its entry number, the levy entry the account's current beneficiary
// data give beside the one linked now, and "Ok" reversing the current one and posting the new
// one at once, under the posting lock, without going through the entry draft.
#pragma once

#include "entry/levies/levycorrection.h"
#include "entry/ui/autoentries/autoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DPrelevManuel : public AutoEntryWindow {
    Q_OBJECT
public:
    explicit DPrelevManuel(FSaisie& entry, QWidget* parent = nullptr);

    // Empties the receipt, the titles and both grids; always true.
    bool init() override;
    // Field 0: the receipt looked up; a refusal or the "identique" explanation is shown.
    bool Valid(int index) override;
    // 1 "Ok", 2 "Annuler".
    void Command1_Click(int index) override;
    // 0 "Consulter...", 1 "Fiche...": the receipt's account on tab 2 or 1.
    void Command2_Click(int index);

    // Text1: 0 the entry number, 1 date, 2 journal, 3 its name, 4 account, 5 its name, 6 piece,
    // 7 amount, 8 label.
    platform::ui::ControlArray<QTableWidget> SSDBGrid1; // 0 the new levy entry, 1 the current one
    platform::ui::ControlArray<QLabel> Label1;          // 7 and 8 the grids' titles
    platform::ui::ControlArray<QLabel> Label4;          // 0 and 1 the grids' totals
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command2;

    // Tests alone: the tests read the window's state through it.
    const LevyCorrection& Looked() const { return looked_; }

protected:
    void OnLoad() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool lookUp(QString& message);
    void gridLoad(int grid, const QString& text);
    bool moveAmongButtons(QObject* watched, const QKeyEvent& key);

    LevyCorrection looked_;
};

// The automatic-entry menu's "Correction des prélèvements sur reçu d'intérêts...".
void OpenDPrelevManuel(QMdiArea* area);

} // namespace kvb
