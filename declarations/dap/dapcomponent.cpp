#include "declarations/dap/dapcomponent.h"

#include <utility>

namespace kvb {

namespace {

DapComponentMaker& dapcomponentMaker()
{
    static DapComponentMaker maker;
    return maker;
}

} // namespace

void InstallDapComponentMaker(DapComponentMaker maker)
{
    dapcomponentMaker() = std::move(maker);
}

bool DapComponentInstalled()
{
    return static_cast<bool>(dapcomponentMaker());
}

std::unique_ptr<DapComponent> CreateDapComponent(DapComponentKind kind)
{
    const DapComponentMaker& maker = dapcomponentMaker();
    return maker ? maker(kind) : nullptr;
}

} // namespace kvb
