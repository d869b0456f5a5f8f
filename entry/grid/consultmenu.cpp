#include "entry/grid/consultmenu.h"

namespace kvb {

std::vector<ConsultMenuItem> ConsultMenuItems(const EntryGrid& grid)
{
    const QChar quote = u'"';
    const PostingLine& line = grid.Line(grid.CurrentLine());
    const EntryPanel& panel = grid.Panel();
    std::vector<ConsultMenuItem> items;
    if (line.numJl != 0)
        items.push_back({1, QStringLiteral("Le journal ") + quote + panel.journal.left(2) + quote, true});
    else
        items.push_back({1, QStringLiteral("Le journal..."), false});
    if (line.numCpt != 0) {
        const QString code = panel.account.section(u' ', 0, 0);
        items.push_back({2, QStringLiteral("Le compte ") + quote + code + quote, true});
        items.push_back({3, QStringLiteral("La fiche ") + quote + code + quote, true});
        items.push_back({4, QStringLiteral("Les oppositions de ") + quote + code + quote, code.size() == 11});
    } else {
        items.push_back({2, QStringLiteral("Le compte..."), false});
        items.push_back({3, QStringLiteral("La fiche..."), false});
        items.push_back({4, QStringLiteral("Les oppositions..."), false});
    }
    return items;
}

} // namespace kvb
