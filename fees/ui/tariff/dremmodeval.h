// La fenêtre de l'évaluation d'une règle de remise : comment elle remet l'émolument d'un article.
// DRemModEval: how a reduction rule remits an article's emolument for a base, held to the
// tariff's cap or, when the 40 % context box is ticked, with the 40 % allowance.
#pragma once

#include "fees/reductions/remmodevaluation.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kvb {

class DRemModEval : public platform::ui::Window {
    Q_OBJECT
public:
    DRemModEval();

    void init(const RemModEvaluation& evaluation);
    // Shows pair 1 (held to the cap) or pair 2 (the 40 % allowance).
    void SetValue(int index);
    const RemModEvaluation& Evaluation() const { return evaluation_; }

    // 0 to 3 the emolument sentence, 4 to 6 the reduction sentence, 7 the link to the commentary.
    platform::ui::ControlArray<QLabel> Label2;
    QLabel* Label1;       // the detail of the computation
    QWidget* PictContext; // the 40 % context
    QCheckBox* Check1;
    QPushButton* Command1; // "Fermer"

protected:
    void showEvent(QShowEvent* event) override;

private:
    RemModEvaluation evaluation_;
};

} // namespace kvb
