// FEdiHisto, the history of the office's CDCNet-EDI transfers: the members built so far are the
// opening (journal and state lists, the grid's columns, the start date in the caption), the row
// display, the filter boxes' normalisation, the regenerate switch of the frame's right click and
// the attachment of a transfer to an existing entry from the grid's popup menu. The search, the
// prints and the export come with the rest of the window; until then the result is bound by
// SetRecordSource.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class QMenu;

namespace kvb {

class FEdiHisto : public platform::ui::Window {
    Q_OBJECT
public:
    FEdiHisto();

    // The result of a search: a query on VIREMENTS or VRTVALID, shown with the row display.
    void SetRecordSource(const QString& sql);
    const QString& RecordSource() const { return recordSource_; }

    // Normalises the filter box by its tag ("MT", "TOL1", "TOL2"); always true.
    bool ValidControl(QLineEdit& box, QString& message);

    // The regenerate switch, shown by the bold captions of the two print buttons.
    void Frame1_RightClick();
    bool Regenerate() const { return regenerate_; }

    // The grid's popup menu, offered whatever the row; its one item attaches the current row.
    QMenu* PopupMenu();
    void AttacheEcriture();

    QGroupBox* Frame1;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;
    QComboBox* Combo1; // "Journal"
    QComboBox* Combo2; // "Etat"
    QTableWidget* SSDBGrid1;

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillJournals();
    void PontrelSSDBGrid1();
    void Combo2_Click();
    void Check1_Click(int index);

    QString recordSource_;
    bool regenerate_ = false;
    QMenu* popup_ = nullptr;
};

// The text of the state column: "OK" ("OK/AT" when presumed), "KO", "BA", "AT", "ERR", "SUPPR.".
QString HistoryStateText(const QString& etat, const QString& presumedOk);

} // namespace kvb
