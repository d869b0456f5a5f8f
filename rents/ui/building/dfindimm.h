// La fenêtre « Recherche d'un immeuble » : trouve un immeuble par un de cinq critères.
// The building search DFindImm, "Recherche d'un immeuble": one of five criteria, the text found
// anywhere in that field. Find answers at once for none or one building and shows the dialog for
// several; the user may search again inside it.
#pragma once

#include "rents/ui/common/rentfinddialog.h"

namespace kvb {

class DFindImm : public RentFindDialog {
    Q_OBJECT
public:
    DFindImm();

    // 0 none found, the only building's NUM, or the answer of the dialog shown for several (the
    // chosen NUM, -1 closed or Esc, -2 "Nouvel immeuble...").
    qint32 Find(const QString& text);

protected:
    void OnLoad() override;
    void Chercher() override;
    QString EscAnswer() const override { return QStringLiteral("-1"); }
    void OnCloseBox() override { res = QStringLiteral("-1"); }
    void showEvent(QShowEvent* event) override;

private:
    bool searchingInside_ = false;
};

} // namespace kvb
