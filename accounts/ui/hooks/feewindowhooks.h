// What the account windows ask of the fee window, which lives above them: open a note of their
// fee tab, start a new note for an account (from a project file when one is named). Installed by
// the fee menu's commands; until then the fee tab's commands stay disabled.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct FeeWindowHooks {
    // askFollowUp: the client's oppositions and open tasks are offered once the note shows.
    std::function<void(qint32 noteNum, bool askFollowUp)> openNote;
    // "Nouvelle taxe..." for the account shown: the fee menu's new note for that client.
    std::function<void(qint32 account)> newNote;
    // An account created for a new note: the fee window starts it (from the project when named).
    std::function<void(qint32 account, const QString& project)> sendNewNote;
    // A fellow office's account created for a participation: the fee window generates it ("NOT2=").
    std::function<void(qint32 account)> sendParticipation;
};

void InstallFeeWindowHooks(FeeWindowHooks hooks);
const FeeWindowHooks& FeeWindowHooksInstalled();

} // namespace kvb
