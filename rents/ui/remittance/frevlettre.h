// La fenêtre « Décomptes de reversement » : les lettres de décompte des propriétaires reversés.
// The remittance statement window FRevLettre, "Décomptes de reversement": the remittance dates of
// one kind's owners, newest first, the owners remitted on the chosen date, and their statement
// letters, all or the selected ones, in one document.
#pragma once

#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/remittance/remittancedates.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FRevLettre : public platform::ui::Window, public MouseWheelForm {
    Q_OBJECT
public:
    FRevLettre();

    QComboBox* Combo1;
    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Imprimer tout", 1 "Imprimer la sélection", 2 "Fermer"

    // kind 1 rents, any other farm leases.
    void init(int kind);
    // The owners of the chosen date.
    void PontrelList();
    void MaintainCommand();
    void Command1_Click(int index);

    // The letters of the last print; 0 when none was made.
    int LettersMade() const { return letters_; }

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unloaded() override;

private:
    void print(bool all);
    QDate chosenDate() const;

    int kind_ = 1;
    QList<QDate> dates_;
    QList<RemittanceOfDate> rows_;
    int letters_ = 0;
};

} // namespace kvb
