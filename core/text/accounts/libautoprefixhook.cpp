/*
 * Keeps one process-wide test function that HasPrefixeLibAuto calls on the caller's own label; as
 * a function-local static it exists before its first use.
 */
#include "core/text/accounts/libautoprefixhook.h"

namespace kvb {

namespace {
std::function<bool(QString&)>& libautoprefixTest()
{
    static std::function<bool(QString&)> test;
    return test;
}
} // namespace

void InstallHasPrefixeLibAuto(std::function<bool(QString&)> test)
{
    libautoprefixTest() = std::move(test);
}

bool HasPrefixeLibAuto(QString& label)
{
    const std::function<bool(QString&)>& test = libautoprefixTest();
    return test && test(label);
}

} // namespace kvb
