// La fenêtre « Rapprochements bancaires » du choix du journal : le journal et sa limite chronologique.
// "Rapprochements bancaires": the journal choice shown before the reconciliation window. The
// journal and its chronological limit (forced to the cash-count date while one is pending);
// behind Ctrl, the repairs of the work table: "Paramétrer...", "Doublons..", "Recharger...".
// Hides itself with its answer in res: the journal's index, or "-1".
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DChJL : public platform::ui::Window {
    Q_OBJECT
public:
    DChJL();

    QComboBox* Combo1;
    QLineEdit* Text1;
    platform::ui::ControlArray<QPushButton> Command1; // Ok, Annuler, Paramétrer, Doublons, Recharger, cash count done
    platform::ui::ControlArray<QLabel> Label2;
    QString res = QStringLiteral("-1");
    bool bFromRappBanc = false;

    void LimiteInspection();
    void Command1_Click(int index);
    // Enter or Tab in the limit field: a text that is no date is told ("Date invalide !") and
    // keeps the focus; false then.
    bool ValidLimit();
    // The limit field left: false when the focus must come back to it.
    bool Text1_LostFocus();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(const QString& value);
    void okClick();
    void initialise();
    void duplicates();
    void reload();
    void cashCountFinished();
    void showRepairs(bool shown);
};

} // namespace kvb
