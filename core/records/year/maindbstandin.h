// A closed year's copy standing in for the open accounting-year database while a feature reads
// it through the routines that only know the open one (ReadPref, the program-wide recordsets, the
// annex engine). The open database stays open behind it, its handles untouched, and is the open
// one again when the scope ends, whichever way it ends; meanwhile the main window's timers skip
// their ticks, so that nothing else works on the stand-in.
#pragma once

#include <QString>

#include <memory>

namespace kvb {

struct MainDbSlot;

class MainDbStandIn {
public:
    // Opens the file read-only as the open database with its program-wide recordsets. A file that
    // cannot be opened raises the platform's error, the open database untouched.
    explicit MainDbStandIn(const QString& path);
    ~MainDbStandIn();
    MainDbStandIn(const MainDbStandIn&) = delete;
    MainDbStandIn& operator=(const MainDbStandIn&) = delete;

private:
    void restore();

    std::shared_ptr<MainDbSlot> aside_;
};

// A database stands in for the open one: the timers' ticks do nothing.
bool MainDbStandInActive();

} // namespace kvb
