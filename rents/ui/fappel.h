// The rent-call letters window FAppel: the leases whose current call still needs a letter (due
// notices), or whose call falls in a period the user gives (receipts); a lease added to the list
// or taken out of it, the list sorted by number or tenant.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QDate>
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

protected:
    void OnLoad() override;

private:
    void reload(qint32 select);
    void maintainButtons();

    bool receipts_ = false;
    QDate from_, to_;
    QString order_ = QStringLiteral("CPT.LIB");
};

} // namespace kvb
