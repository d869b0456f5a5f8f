// La fenêtre « Paiements sur états » : le formulaire 2646 des droits fixes payés sur états.
// FDeclTIM, "Paiements sur états": form 2646 of the fixed registration duties paid on states, its
// counts filled from the registration statistics of the chosen month, printed over its scanned
// page.
#pragma once

#include "declarations/ui/vat/declformwindow.h"

class QMdiArea;

namespace kvb::declarations {

class FDeclTIM : public DeclFormWindow {
    Q_OBJECT
public:
    explicit FDeclTIM(QWidget* parent = nullptr);

    void init();
    void DeclInit() override;
    void MaintainCalcul() override;
    void Imprimer() override;
    bool ValidControl(QString& prompt, QWidget& control) override;

protected:
    void afterLoad() override { MaintainCalcul(); }
    void Unloaded() override;
};

FDeclTIM* OpenFDeclTIM(QMdiArea* area);

} // namespace kvb::declarations
