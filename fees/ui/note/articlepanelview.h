// The article information panel T5_Picture as the fee windows hold it: its labels under their own
// names, drawn from what FillArticleTooltipT5 computed.
#pragma once

#include "fees/tariff/articlepanel.h"

#include <QFrame>
#include <array>

class QLabel;

namespace kvb {

class ArticlePanelView : public QFrame {
    Q_OBJECT
public:
    explicit ArticlePanelView(QWidget* parent = nullptr);

    QLabel* T5_Title;
    QLabel* T5_LabelArt;
    QLabel* T5_LibDecret;
    QLabel* T5_TitleCalcul;
    QLabel* T5_Calcul;
    QFrame* T5_Serie;
    std::array<QLabel*, 6> T5_Tranche{};
    std::array<QLabel*, 6> T5_Taux{};
    QFrame* T5_Line1;
    QLabel* T5_HorsStatCSN;

    // Fills the labels; a panel not shown hides its titles and values.
    void Fill(const ArticlePanel& panel);
};

} // namespace kvb
