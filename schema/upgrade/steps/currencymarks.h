// The currency mark DEV of the entry lines around the franc to euro switch-over (parameter 156):
// 0 after it, 1 before it, 2 on the balances carried over in francs, 3 on those taken over in
// euros. Several steps set them again for offices whose marks went wrong.
#pragma once

#include <QStringList>

namespace kvb {

// Gives the mark target to the lines whose label is like one of the patterns ("*" wildcard) and
// whose mark is another or empty.
void MarkCurrencyByLabel(int target, const QStringList& patterns);
// Gives 1 to the lines dated before the switch-over date, 0 to those after it (when after), each
// only where the mark is another or empty.
void MarkCurrencyByDate(bool after);

// Every mark computed again from the switch-over date and the balance labels. Its callers run it
// only when parameter 156 is set.
void SetDevEcr();

// The one office's repair of 2003: SetDevEcr when parameter 1 is its name, the accounting year
// 2003 and the switch-over date set.
void FixDevise2003Once();

} // namespace kvb
