#include "accounts/tasks/tasklistrefresh.h"

namespace kvb {

namespace {

std::function<void()>& tasklistrefreshInstalled()
{
    static std::function<void()> refresh;
    return refresh;
}

} // namespace

void InstallTaskListRefresh(std::function<void()> refresh)
{
    tasklistrefreshInstalled() = std::move(refresh);
}

void RefreshTaskList()
{
    if (tasklistrefreshInstalled())
        tasklistrefreshInstalled()();
}

} // namespace kvb
