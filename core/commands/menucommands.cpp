#include "core/commands/menucommands.h"

namespace kvb {

void MenuCommands::Add(const QString& array, int index, Handler handler)
{
    arrays_[array].entries[index] = std::move(handler);
}

void MenuCommands::AddArray(const QString& array, Handler handler)
{
    arrays_[array].everyEntry = std::move(handler);
}

void MenuCommands::SetGuard(const QString& array, Guard guard)
{
    guards_[array] = std::move(guard);
}

bool MenuCommands::Has(const QString& array, int index) const
{
    return find(array, index) != nullptr;
}

bool MenuCommands::HasAny(const QString& array) const
{
    return arrays_.contains(array);
}

bool MenuCommands::Run(const QString& array, int index) const
{
    const Handler* handler = find(array, index);
    if (handler == nullptr)
        return false;
    const auto guard = guards_.find(array);
    if (guard != guards_.end() && guard->second && !guard->second(index))
        return true;
    (*handler)(index);
    return true;
}

// An entry's own handler comes before its array's.
const MenuCommands::Handler* MenuCommands::find(const QString& array, int index) const
{
    const auto commands = arrays_.find(array);
    if (commands == arrays_.end())
        return nullptr;
    const auto entry = commands->second.entries.find(index);
    if (entry != commands->second.entries.end())
        return &entry->second;
    return commands->second.everyEntry ? &commands->second.everyEntry : nullptr;
}

} // namespace kvb
