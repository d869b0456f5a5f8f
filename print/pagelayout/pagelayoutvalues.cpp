#include "print/pagelayout/pagelayoutvalues.h"

namespace kvb {

PageLayoutValues& LayoutValues()
{
    static PageLayoutValues values;
    return values;
}

} // namespace kvb
