// How long a workstation waits for another one that holds what it needs (a lock record of the
// year, the year's file while another post writes it) before giving up, and what it says then.
#pragma once

#include <QString>
#include <chrono>

namespace platform {

inline constexpr std::chrono::milliseconds kOtherPostWait(30000);

inline QString OtherPostWaitExpired()
{
    return QStringLiteral("Un autre poste utilise cette opération depuis plus de 30 secondes : "
                          "l'opération est abandonnée. Réessayez dans un instant.");
}

} // namespace platform
