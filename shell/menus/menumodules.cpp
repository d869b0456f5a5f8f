#include "shell/menus/menumodules.h"

namespace kvb {

namespace {

struct MenumodulesState {
    OptionalModules modules;
    platform::db::Database rentIndexDb;
};

MenumodulesState& menumodulesState()
{
    static MenumodulesState state;
    return state;
}

} // namespace

OptionalModules& Modules()
{
    return menumodulesState().modules;
}

platform::db::Database RentIndexDb()
{
    return menumodulesState().rentIndexDb;
}

void SetRentIndexDb(const platform::db::Database& db)
{
    menumodulesState().rentIndexDb = db;
}

} // namespace kvb
