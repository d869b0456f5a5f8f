#include "core/settings/parampagerequest.h"

namespace kvb {

namespace {

int& parampagerequestValue()
{
    static int request = parampagerequest::None;
    return request;
}

} // namespace

int ParamPageRequest()
{
    return parampagerequestValue();
}

void SetParamPageRequest(int request)
{
    parampagerequestValue() = request;
}

} // namespace kvb
