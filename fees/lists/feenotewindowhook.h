// The fee note window as the lists that open a note reach it: the window lives in a library above
// them, and start-up installs it here.
#pragma once

#include <QString>

namespace kvb {

class FeeNoteWindowHook {
public:
    virtual ~FeeNoteWindowHook() = default;
    // Unloads the fee note window, loads it afresh on note num ("OPEN=" + num) and shows it.
    virtual void Open(qint32 num) = 0;
    // The opened note's client account (numKVB) and its code as the window shows it.
    virtual qint32 ClientAccount() const = 0;
    virtual QString ClientCode() const = 0;
    // Presses the window's "Tâches..." button.
    virtual void ShowTasks() = 0;
    // Focuses the first entry box with its text selected when it is enabled, else "Calculs".
    virtual void FocusEntry() = 0;
    // Brings the window's "Calculs" tab forward.
    virtual void ShowComputationTab() = 0;
};

// nullptr uninstalls; the object stays the caller's.
void InstallFeeNoteWindowHook(FeeNoteWindowHook* hook);
// The installed window, nullptr until start-up installs one.
FeeNoteWindowHook* InstalledFeeNoteWindowHook();

} // namespace kvb
