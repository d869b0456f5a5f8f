// La fenêtre « Emoluments remis » : les taxes de remise de l'exercice ou d'un trimestre.
// "Emoluments remis": the reduction notes of the accounting year or of one quarter, each with the
// note it reduces, its client, profession, motive, kind and amount; a double-click opens the note
// in the fee window, "Imprimer" prints the landscape statement with the contributions due.
#pragma once

#include "fees/lists/remittedemoluments.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QMdiArea;
class QPushButton;
class QTableWidget;

namespace kvb {

class FEmolRem : public platform::ui::Window {
    Q_OBJECT
public:
    FEmolRem();

    // False when the user chose to complete the chamber's rate first: the tariff variables are
    // then open on "CCH" and this window is to be unloaded.
    bool init();
    void SetData();
    void SSDBGrid1_DblClick();
    void Command1_Click(int index);

    const QList<RemittedNote>& Notes() const { return notes_; }

    QComboBox* ComboSel;
    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1; // 7 "Imprimer"

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool event(QEvent* event) override;

private:
    QDate accountingDate() const;

    QList<RemittedNote> notes_;
};

// The menu entry: the window initialised at its first opening, shown again unchanged later.
void OpenFEmolRem(QMdiArea* area);

} // namespace kvb
