// La fenêtre « Liste des IMMEUBLES » : la liste des immeubles et la fiche d'un immeuble.
// The building window FImm: the list of all buildings and the record of one, its address, its
// three parties of the directory (syndic, tax office, land-tax office) and its lots; numbering,
// saving, deletion with the replacement of a duplicate building in its lots, the printed list.
#pragma once

#include "rents/ui/common/recordwindow.h"

#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <functional>

namespace kvb {

class NavKeyWiring;

class FImm : public RentRecordWindow {
    Q_OBJECT
public:
    FImm();

    platform::ui::ControlArray<QLineEdit> Text1;     // 0 number, 1 name, 2–5 address, 6–8 parties
    platform::ui::ControlArray<QPushButton> Command1; // "..." of the parties 0–2
    QTabWidget* SSTab1;
    QTableWidget* SSDBGrid2; // the lots of the building

    void init() override;
    bool FicheLoadNewSave(int indic) override;
    bool ValidControl(QString& prompt, QWidget& control) override;
    // Shows directory entry num (its REF) in box and keeps num as entry index: 1 syndic, 2 tax
    // office, 3 land-tax office; 0 or an unknown entry empties the box.
    void SetTiers(int index, QLineEdit& box, qint32 num);
    void ImprimeListe();
    void FicheKill() override;

protected:
    void ToolbarAction(int index) override;
    void OpenSearch() override;
    void PrintList() override { ImprimeListe(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnLoad() override;

private:
    QWidget* buildCoordinates();
    QWidget* buildDirectory();
    QLineEdit* addBox(int index, const QString& tag, int maxLength, QWidget* parent);
    int boxIndex(const QWidget& control) const;
    bool save();
    void loadLots();
    bool replaceInLots(const QString& noImm);
    void deletePlain();
    void directory(int k);

    NavKeyWiring* wiring_;
    std::array<qint32, 4> tiers_{};
    bool loading_ = false;
};

// The lot window's hand-over of a new building it asked for: True when that window is shown and
// took the building. Installed by the lot window; without one the building window stays open.
using LotBuildingReceiver = std::function<bool(qint32)>;
void InstallLotBuildingReceiver(LotBuildingReceiver receiver);

} // namespace kvb
