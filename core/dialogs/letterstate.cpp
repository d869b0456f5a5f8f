#include "core/dialogs/letterstate.h"

namespace kvb {

LetterState& Letters()
{
    static LetterState state;
    return state;
}

} // namespace kvb
