// The tariff article a fee line names, as the fee window shows it: the "?" marker on the lines that
// name one, the article's information panel, and where the panel goes beside the edited cell.
#pragma once

#include "fees/note/feenote.h"
#include "fees/tariff/articlepanel.h"

namespace kvb {

// The article number the line's "Série" holds (a whole number above 0), else 0.
qint32 FeeLineArticleNumber(const FeeNote& note, int row);

// The panel of the line's article under the note's tariff; false (panel hidden) when the line names
// none or the tariff has no such article. A line on 706201 whose article is not a property sale
// notes that the emolument stays out of the CSN statistics.
bool FeeLineArticlePanel(const FeeNote& note, int row, ArticlePanel& panel);

// The panel's top, in twips of the window: 600 under the cell's top, or, when its bottom would come
// within 805 of the window's bottom, ending 360 under the cell's top.
int FeeArticlePanelTop(int cellTop, int panelHeight, int windowHeight);

} // namespace kvb
