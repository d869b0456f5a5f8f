// What the editor warns about on the lines of a template or project of the 2016 and 2020 tariffs:
// lines that still cite "article 4" or "article 13" of the old decree, and the property-sale
// statistics a sale emolument line asks for.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

namespace kvb {

// The rows, joined by ", ", that cite an article from the first fee line ("7064") on; "" when none.
QString CanevasArticle4Lines(const CanevasDocument& doc);

// A project of a post-2016 tariff that still cites articles 4 or 13: asks whether to correct it
// (the print then prints nothing). False without such a line.
bool AlerteArticle4(const CanevasDocument& doc);

} // namespace kvb
