// La fenêtre « Pointage des écritures de régularisation » : l'écriture qui passe une régularisation.
// FPtHypoR, "Pointage des écritures de régularisation": the entries that could be the one passing
// a regularisation, the most recent first; the user points one or skips the regularisation.
#pragma once

#include "landregistry/pointing/landregistrypointing.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FPtHypoR : public platform::ui::Window {
    Q_OBJECT
public:
    FPtHypoR();

    // Fills the list with the candidates of the regularisation amount (Text1(0)).
    void ChercheHypo(const LandRegistryPointing& pointing, bool excludeFinished);
    // The entry to point for a regularisation carried by the entry labelled label: a single
    // candidate is taken without the dialog, several are shown in the dialog; num 0 when skipped
    // or when nothing matches.
    static PointingEntry PointeRegul(const LandRegistryPointing& pointing, double amount, const QString& label);

    platform::ui::ControlArray<QLineEdit> Text1; // 0 the regularisation, 1 the carrier's label
    QTableWidget* SSDBGrid1 = nullptr;
    platform::ui::ControlArray<QPushButton> Command2; // 0 skip, 3 "Pointer"
    qint32 lRes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current row's entry, or a skip (row -1).
    void answer(int row);

    std::vector<PointingEntry> candidates_;
    PointingEntry chosen_;
};

} // namespace kvb
