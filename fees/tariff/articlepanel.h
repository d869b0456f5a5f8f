// The panel that explains an article's tariff under the 2016 and 2020 decrees: its title and
// text, its kind of emolument, capping and minimum, and its scale as rows of brackets and rates
// or amounts. Every window holding the panel draws what FillArticleTooltipT5 computes here.
#pragma once

#include "fees/tariff/articlerows.h"

#include <QString>
#include <array>

namespace kvb {

struct ArticlePanel {
    bool shown = false; // title, calculation title, explanation and article text; false: hidden
    QString title;      // T5_Title, bold
    QString labelArt;   // T5_LabelArt
    QString libDecret;  // T5_LibDecret
    QString titleCalcul;
    QString calcul;
    bool serieShown = false;        // T5_Serie: the table of brackets
    std::array<QString, 6> tranche; // T5_Tranche(0..5), 0 the heading
    std::array<QString, 6> taux;    // T5_Taux(0..5), 0 the heading
    bool horsStatCsn = false;       // T5_HorsStatCSN shown
};

// The text of T5_HorsStatCSN.
QString ArticlePanelHorsStatText();

// The panel of the article (nullptr: nothing to show), with the note that the emolument stays out
// of the CSN statistics of property sales when horsStatCsn.
ArticlePanel FillArticleTooltipT5(const ArticleRow* row, bool horsStatCsn);

} // namespace kvb
