// FSaisieZUQ: the entry window of the ZUQ edition. One operation at a time on a panel of boxes:
// debit account, credit account, piece, label, amount; Enter checks a box and moves on,
// "Comptabiliser" checks them all and posts the operation as one ECR row.
#pragma once

#include "entry/simplified/zuqoperation.h"
#include "platform/ui/window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace kvb {

class FSaisieZUQ : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FSaisieZUQ(QWidget* parent = nullptr);

    // Text1[0] debit account, [1] credit account, [2] piece, [3] label, [4] amount.
    std::array<QLineEdit*, 5> Text1{};
    std::array<QLabel*, 2> LSolde{};
    QLabel* LabelDate;
    QLabel* Label2_4; // "Ecriture courante - Ecr. n° …"
    // Command1[0] "Comptabiliser", Command1[1] "Annuler".
    std::array<QPushButton*, 2> Command1{};

    // Checks one box; false with the message (empty: the box stays open without complaint).
    bool ValidControl(int index, QString& message);
    // Checks every box and posts; true when the operation was written.
    bool Comptabiliser();
    const ZuqOperation& Operation() const { return operation_; }

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool validAccount(int index, QString& message);
    void initEcrSimple();

    ZuqOperation operation_;
    qint32 lastPosted_ = 0;
};

} // namespace kvb
