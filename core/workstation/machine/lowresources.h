// The warning on low resources, run by the main window's timer. On this system the resources
// that run out are the machine's memory, shared with the other programs, and the process's own
// handles (file descriptors: windows, files and connections each hold some). "System" and "USER"
// read the share of memory still available, "GDI" the share of descriptors still free.
#pragma once

#include <QDateTime>
#include <optional>

namespace kvb {

// Free shares in percent.
struct FreeResources {
    int system = 100;
    int gdi = 100;
    int user = 100;
};

// The machine's reading; nothing when it cannot be taken.
std::optional<FreeResources> ReadFreeResources();

// True when the resources can be read (the warning is then in service).
bool CanGetFreeResources();

// Takes one reading and shows the warning when resources have stayed low; does nothing when no
// reading can be taken.
void CheckLowResources();

// The rule behind CheckLowResources: more than 20 low readings in a row bring the warning (box
// "Attention"), at most once every 59 seconds; a warning or a sufficient reading starts the count
// again. A reading is low when system and USER are both below 10 %, or GDI is.
class LowResourcesWatch {
public:
    void check(const FreeResources& reading, const QDateTime& now);

private:
    int lowCount_ = 0;
    QDateTime nextWarning_;
};

} // namespace kvb
