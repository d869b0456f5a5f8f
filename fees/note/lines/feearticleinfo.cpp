/*
 * Resolves the article number kept in a line's "Série" into the panel shown for it, and places
 * that panel near the cell.
 */
#include "fees/note/lines/feearticleinfo.h"

#include "core/records/tariff/tariffarticlelists.h"
#include "fees/tariff/articlerows.h"

namespace kvb {

qint32 FeeLineArticleNumber(const FeeNote& note, int row)
{
    bool whole = false;
    const qint32 number = note.Cell(row, FeeCol::Serie).trimmed().toInt(&whole);
    // Text that is not entirely a whole number, such as "12S", gives 0.
    return whole && number > 0 ? number : 0;
}

bool FeeLineArticlePanel(const FeeNote& note, int row, ArticlePanel& panel)
{
    const qint32 number = FeeLineArticleNumber(note, row);
    const int millesime = note.header.millesime;
    ArticleRow article;
    // The 1978 decree has no article tables.
    if (number <= 0 || (millesime != 1 && millesime != 2) || !ReadArticleRow(millesime, number, article))
        return false;
    QString tab5;
    const bool horsStat = note.Cell(row, FeeCol::Compte).startsWith(u"706201") && !GetArticleTab5(number, tab5);
    panel = FillArticleTooltipT5(&article, horsStat);
    return true;
}

int FeeArticlePanelTop(int cellTop, int panelHeight, int windowHeight)
{
    // With the cell at 5000, a panel of 3000 and a window of 8000, 5600 + 3000 passes 7195, so the
    // panel goes above, at 2360.
    const int below = cellTop + 600;
    if (below + panelHeight > windowHeight - 805)
        return cellTop + 360 - panelHeight;
    return below;
}

} // namespace kvb
