// The menu commands of the program: the handler of each menu entry, registered by the folder that
// owns its feature and run by the main window when the entry is chosen. An entry is named by its
// control array and index ("MenuCompta", 29). The main window leaves an entry without a handler
// disabled, so that no entry offers a feature the program does not have.
//
// Each folder with commands offers RegisterMenuCommands(MenuCommands&) in a namespace of its own
// (kvb::accounts, kvb::entry, ...); the shell registers them with its own as it makes the main
// window. The registry holds plain functions so that logic libraries can register without
// widgets.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace kvb {

class MenuCommands {
public:
    // Called with the index of the entry chosen.
    using Handler = std::function<void(int index)>;

    // The handler of one entry. An entry registered again takes the later handler.
    void Add(const QString& array, int index, Handler handler);
    // One handler for every entry of an array, those it makes at run time included (the
    // exercise menu, the window list).
    void AddArray(const QString& array, Handler handler);

    bool Has(const QString& array, int index) const;
    // Some entry of the array has a handler: the entry that opens its menu leads somewhere.
    bool HasAny(const QString& array) const;

    // A check run before any entry of the array: an entry it refuses does not run (the check
    // tells the user why). Entries the program blocks for a while, whatever folder owns them.
    using Guard = std::function<bool(int index)>;
    void SetGuard(const QString& array, Guard guard);

    // Runs the entry's handler, unless the array's guard refuses it; false when it has none.
    bool Run(const QString& array, int index) const;

private:
    const Handler* find(const QString& array, int index) const;

    struct Commands {
        std::map<int, Handler> entries;
        Handler everyEntry;
    };
    std::map<QString, Commands> arrays_;
    std::map<QString, Guard> guards_;
};

// A folder's RegisterMenuCommands.
using MenuCommandRegistrar = std::function<void(MenuCommands&)>;

} // namespace kvb
