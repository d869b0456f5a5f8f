#include "fees/saving/currentparticipation.h"

namespace kvb {

namespace {

qint32& currentparticipationNum()
{
    static qint32 num = 0;
    return num;
}

} // namespace

qint32 CurrentParticipation()
{
    return currentparticipationNum();
}

void SetCurrentParticipation(qint32 num)
{
    currentparticipationNum() = num;
}

} // namespace kvb
