// La fenêtre « Générer le règlement » : le mode de paiement d'une facture de l'échéancier.
// DModeRegle, "Générer le règlement": the payment mode of a scheduled invoice, automatic (cheque
// to print, transfer order) or manual with its typed piece.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvb {

class DModeRegle : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DModeRegle(QWidget* parent = nullptr);

    // The invoice's payment kind, set before showing: "L", "V" or "E".
    QString sPiece;
    // 0 after "Ok", 1 after "Annuler".
    int retVal = 1;

    // 0 automatic, 1 manual.
    platform::ui::ControlArray<QRadioButton> Option1;
    QLineEdit* Text1 = nullptr; // "Pièce"
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"

    void Option1_Click(int index);
    void Command1_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// AskModeReglement: the payment mode for the invoice's kind; false when cancelled. The piece
// becomes the typed manual piece when the manual mode is chosen. "P" asks nothing.
bool AskModeReglement(const QString& journal, QString& piece);

} // namespace kvb
