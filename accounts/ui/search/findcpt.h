// FindCpt: the account search as every window asks it. With a text, a direct search that answers
// without showing anything when it finds one account; otherwise the search dialog, shown with the
// previous search when the last one was given up.
#pragma once

#include <QString>

namespace kvb {

// The account NUM chosen; 0 given up, -1 nothing found by a direct search, -2 "Nouveau...",
// -3 "Archives...". text may hold a tab: what follows it is an affair filter ("[null]" for none).
qint32 FindCpt(const QString& text, bool showNew, bool showArchives, bool noDirect = false,
               bool bTeleactes = false, bool bSaisie = false);

// The search remembered between calls (text and kind), shared with the archive search.
struct RememberedCptSearch {
    QString text;
    int combo = 0;
};
RememberedCptSearch& RememberedFindCpt();

} // namespace kvb
