// La fenêtre « Relance des impayés » : les locataires en retard et leurs lettres de relance.
// The reminder dialog DRelance, "Relance des impayés": the tenants in arrears (per rent lease or
// per farm tenant account), their levels, the selection, the reminder letters, the printed list or
// its export, and on closing after letters the levels and fee lines written to the leases.
#pragma once

#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/reminders/unpaidrents.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DRelance : public platform::ui::Window, public MouseWheelForm {
    Q_OBJECT
public:
    DRelance();

    QTableWidget* MSFlexGrid2;
    platform::ui::ControlArray<QPushButton> Command1; // 1 Relance..., 2 Tout sélectionner, 4 Relance pour la sélection..., 5 Imprimer la liste...
    bool bShowAfterHide = false;

    // The tenants owing at least minimum (-999: each lease's rent) listed; their count, -1 when the
    // search was stopped. delayIndex: the "Impayé depuis" choice.
    int init(ReminderKind kind, double minimum, int delayIndex = 0);
    void MaintainCommand();
    void Imprime();
    void ExportXls();
    // The wheel: 3 rows a notch, while the rows do not all fit.
    void doMouseWheel(qint32 wParam) override;

    // Grid events and buttons.
    void DoubleClick(int row, int col);
    void ToutSelectionner();
    void SortBy(int col);
    void LetterOfRow(int row);
    void LettersOfSelection();

    int SelectionCount() const { return selected_; }
    bool LettersMade() const { return lettersMade_; } // tests alone: the tests read the window's state through it
    // The rows as the grid shows them now.
    std::vector<UnpaidRow> Rows() const;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void addRow(const UnpaidRow& row);
    bool letterOf(int row);
    bool lettersAvailable() const;
    QString cell(int row, int col) const;

    ReminderKind kind_ = ReminderKind::Rents;
    int selected_ = 0;
    bool lettersMade_ = false;
    bool showOutput_ = false;
    QString outputPath_;
    int sortedColumn_ = -1;
    bool sortedAscending_ = true;
};

} // namespace kvb
