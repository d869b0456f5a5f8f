// The query of the archive account search, over the archive's CPT: a title (or affair name) among
// the auxiliary accounts, a class and number (a class beginning "41" finds every class "41..."), or
// a number among the general accounts. Every typed character is bound.
#pragma once

#include "accounts/lookup/findcptquery.h"

namespace kvb {

// text: the typed text; combo 0 titles or numbers, 1 affair names; lClasse a class the title
// searches keep to. An empty text gives an empty where.
FindCptQuery BuildArchFindQuery(const QString& text, int combo, const QString& lClasse);

} // namespace kvb
