#include "core/dialogs/letterstate.h"

namespace kvb {

LetterState& Letters()
{
    static LetterState state;
    return state;
}

namespace {

std::function<void()>& letterstateLoader()
{
    static std::function<void()> loader;
    return loader;
}

} // namespace

void InstallLettersWindowLoader(std::function<void()> loader)
{
    letterstateLoader() = std::move(loader);
}

void LoadLettersWindowAtOpening()
{
    if (letterstateLoader())
        letterstateLoader()();
}

} // namespace kvb
