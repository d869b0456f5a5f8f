// La fenêtre « Indices départementaux » : les indices des fermages d'un département.
// The departmental indices' dialog DIndiceFerm, "Indices départementaux": a department chosen in
// Combo1, its indices newest first, and the frame "Indice" editing the current one (date of
// application, value, variation). The edit is saved when the department list gets the focus,
// when "Nouvel indice" is pressed and when the window is closed; a refused box keeps it open.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/db/files/database.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {
class NavKeyWiring;
}

namespace kvb::farm {

class DIndiceFerm : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    explicit DIndiceFerm(platform::db::Database db);

    QComboBox* Combo1;
    QTableWidget* MSFlexGrid1; // num, Date, Indice, Variation
    QGroupBox* Frame1;         // "Indice"
    platform::ui::ControlArray<QLineEdit> Text1;      // 0 DTMAJ, 1 INDICE, 2 PRC
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Nouvel indice", 1 "Supprimer indice"

    void InitListe(qint32 numDep);
    // Loads the selected row into the boxes, which makes it the current row.
    void MaintainFrame();
    void Nouvel();
    // Writes the boxes as the index of grid row row (nothing without one); false, after saying
    // why, when a box is refused.
    bool SaveIndice(int row);
    void SupprimerIndice();
    bool ValidControl(QString& prompt, QWidget& control) override;

    // The grid row being edited, -1 without one.
    int CurrentRow() const { return currentRow_; }
    bool Dirty() const { return dirty_; }

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint32 department() const;
    void addRow(int row, const QStringList& cells);
    void setBox(int box, const QString& text);

    platform::db::Database db_;
    NavKeyWiring* wiring_;
    int currentRow_ = -1;
    bool dirty_ = false;
};

} // namespace kvb::farm
