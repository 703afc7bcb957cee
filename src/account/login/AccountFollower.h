#pragma once

#include <QString>

namespace Vorlex {

/// Keeps what this device shows of the account as the server has it, when another of the player's devices has changed
/// it: what the account owns, its balances, its name and picture, and its password, which logs this device out.
class AccountFollower {
public:
    /// Why a device logs out when the hash of the password that it stores is refused.
    static constexpr auto kPasswordChangedElsewhere = "PASSWORD_CHANGED_ELSEWHERE";

    /// Reads the player, the catalogue and the balances again. A session that the server has ended since, as a new
    /// password ends every other device's, logs in again with what the device stores, or logs out saying why.
    static void ReadAgain();

    /// Forgets the player on this device and opens the login screen; with a reason, its form holds the name again
    /// and the reason is told.
    static void LogOut();
    static void LogOut(const QString& reasonKey);
};

} // namespace Vorlex
