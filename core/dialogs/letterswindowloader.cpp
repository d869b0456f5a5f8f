#include "core/dialogs/letterswindowloader.h"

namespace kvb {

namespace {

std::function<void()>& lettersloaderInstalled()
{
    static std::function<void()> loader;
    return loader;
}

} // namespace

void InstallLettersWindowLoader(std::function<void()> loader)
{
    lettersloaderInstalled() = std::move(loader);
}

void LoadLettersWindowAtOpening()
{
    if (lettersloaderInstalled())
        lettersloaderInstalled()();
}

} // namespace kvb
