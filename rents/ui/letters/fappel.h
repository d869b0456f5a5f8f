// La fenêtre « Avis d'échéance » (ou « Quittances de loyer ») : les baux dont l'appel attend sa lettre.
// The rent-call letters window FAppel: the leases whose current call still needs a letter (due
// notices), or whose call falls in a period the user gives (receipts); a lease added to the list
// or taken out of it, the list sorted by number or tenant.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QDate>
#include <QList>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FAppel : public platform::ui::Window {
    Q_OBJECT
public:
    FAppel();

    platform::ui::ControlArray<QPushButton> Command1; // 0, 1 the letters, 2 "Ajouter", 3 "Enlever"
    QTableWidget* SSDBGrid1;

    // Prepares the list in receipt mode (with the period asked) or due-notice mode.
    void init(bool receipts);
    // The lease NUM of a row.
    qint32 RowLease(int row) const;
    void Ajouter();
    void Enlever();
    // A click on the heading "No" (0) or "Locataire" (1).
    void SortBy(int col);
    // "Générer toutes les lettres...": one letter a listed lease, in one document.
    void LettresTous();
    // "Générer la lettre pour le locataire sélectionné...".
    void LettreSelection();
    // On closing, in due-notice mode: asks whether the letters made were printed and then stamps
    // their leases out of the list; cancel keeps the window open.
    void doLettreDone(bool& cancel);
    // The leases given a letter since the window opened. Tests alone: the tests read the window's state through it.
    const QList<qint32>& LeasesWithLetters() const { return lettered_; }

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void reload(qint32 select);
    void maintainButtons();
    // The letter of the lease merged into the work file, with the receipt of the window's period
    // or not; false with the fault shown.
    bool letterOf(qint32 lease, int kind, bool receipt, bool& due);

    bool receipts_ = false;
    QDate from_, to_;
    QString order_ = QStringLiteral("CPT.LIB");
    QList<qint32> lettered_;
};

} // namespace kvb
