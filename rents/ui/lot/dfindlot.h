// La fenêtre « Recherche d'un lot » : trouve un lot par un de cinq critères.
// The lot search DFindLot, "Recherche d'un lot": the lot's number or its building's address, one
// of five criteria found anywhere in the field, optionally among one owner's lots (Text2). One lot
// found is answered at once; the dialog shows itself for several, and for none once the search
// was not restricted to an owner or the user searched again inside it.
#pragma once

#include "rents/ui/common/rentfinddialog.h"

namespace kvb {

class DFindLot : public RentFindDialog {
    Q_OBJECT
public:
    DFindLot();

    QLineEdit* Text2; // "Propriétaire": the owner restriction
    qint32 numProp = 0;

    // The chosen lot's NUM, or 0.
    qint32 Find(const QString& text);
    // Shows the owner of numProp in Text2; an owner not found lifts the restriction.
    void SetProp();
    // Enter or Tab in Text2: the owner looked up in class "4112", then the search again.
    void ValidOwner();

protected:
    void OnLoad() override;
    void Chercher() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showSelf_ = false;
};

} // namespace kvb
