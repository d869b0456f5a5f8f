#include "core/edi/component/officecodestool.h"

#include <utility>

namespace kvb {

namespace {

OfficeCodesToolMaker& officeCodesToolMaker()
{
    static OfficeCodesToolMaker maker;
    return maker;
}

} // namespace

void InstallOfficeCodesTool(OfficeCodesToolMaker maker)
{
    officeCodesToolMaker() = std::move(maker);
}

std::unique_ptr<OfficeCodesTool> CreateOfficeCodesTool()
{
    const OfficeCodesToolMaker& maker = officeCodesToolMaker();
    return maker ? maker() : nullptr;
}

} // namespace kvb
