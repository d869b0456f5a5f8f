// The template editor's article panel: on the tariff of a template line of the 2016 or 2020
// tariff whose article is known, the article's details show just under the cell editor (above it
// when they would pass the bottom of the grid).
#include "fees/tariff/articlerows.h"
#include "fees/ui/note/articlepanelview.h"
#include "fees/ui/templates/dcan.h"
#include "platform/uiservices/twips.h"

#include <QLineEdit>
#include <QTableWidget>

namespace kvb {

void DCan::showArticlePanel()
{
    const qint32 article = doc.grid.Cell(edit.row, CanCol::Serie).toInt();
    ArticleRow row;
    const bool shown = Text1->isVisible() && edit.col == int(CanCol::Tarif) && doc.Millesime() != 0 && article > 0 &&
                       ReadArticleRow(doc.Millesime(), article, row);
    if (!shown) {
        if (T5_Picture != nullptr)
            T5_Picture->hide();
        return;
    }
    if (T5_Picture == nullptr)
        T5_Picture = new ArticlePanelView(MSFlexGrid1->viewport());
    T5_Picture->Fill(FillArticleTooltipT5(&row, false));
    T5_Picture->adjustSize();
    int top = Text1->y() + platform::ui::TwipsToPixelsY(240);
    if (top + T5_Picture->height() > MSFlexGrid1->viewport()->height() - platform::ui::TwipsToPixelsY(900))
        top = std::max(0, Text1->y() - T5_Picture->height());
    T5_Picture->move(platform::ui::TwipsToPixelsX(375), top);
    T5_Picture->raise();
    T5_Picture->show();
}

} // namespace kvb
