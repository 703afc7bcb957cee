/*
 * Gathers the desktop implementations of the platform's services into one object, built from one
 * settings value. The members initialise each other in the order they are declared: the settings
 * give the data directory, the directory goes to the services that keep files, and a few services
 * take an earlier service or part of it. Destruction runs the other way round, so a service goes
 * before what it was built from.
 */
#pragma once

#include "platform/desktop/DesktopAccelerometer.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopCrashReporter.h"
#include "platform/desktop/DesktopCredentialStore.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDeviceUtility.h"
#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopGamesService.h"
#include "platform/desktop/DesktopKeyboard.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/DesktopLocalNotifications.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopPhoneState.h"
#include "platform/desktop/DesktopPreferences.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopSharing.h"
#include "platform/desktop/DesktopSocialCanvas.h"
#include "platform/desktop/DesktopSocialNetwork.h"
#include "platform/desktop/DesktopSoundPool.h"
#include "platform/desktop/DesktopStorage.h"
#include "platform/desktop/DesktopStore.h"

namespace Platform {

struct DesktopSettings {
    QString dataDirectory;
    DeviceProfile profile = DeviceProfile::Phone();

    /// Seals the credentials where no keyring runs.
    QByteArray secret;
    // Off unless the caller opts in; it reaches the credential store together with the secret.
    bool mayUseKeyring = false;
};

/// Fills every native role with its desktop stand-in, for as long as it lives: `DesktopPlatform platform{settings}`.
/// Throws as DataDirectory does.
struct DesktopPlatform {
    DesktopSettings settings;
    // Has to stay above every member that is given the directory, since members are built in
    // declaration order whatever the initialisers say.
    DataDirectory directory{settings.dataDirectory};

    DesktopDevice device{settings.profile, directory};
    DesktopPreferences preferences{directory};
    DesktopLegacyPreferences legacyPreferences{directory};
    DesktopCredentialStore credentials{directory, settings.secret, settings.mayUseKeyring};
    DesktopStorage storage{directory};
    DesktopPush push{directory};
    DesktopPermissions permissions{directory};
    // Keeps a reference to permissions, so a permission granted later counts at the next ring. It
    // must be declared after permissions.
    DesktopPhoneState phone{permissions};
    DesktopSharing sharing{};
    DesktopKeyboard keyboard{};
    // Takes the profile from device and not from settings, so device has to come first.
    DesktopDisplay display{device.profile};
    DesktopAccelerometer accelerometer{};
    DesktopLocalNotifications localNotifications{};
    DesktopLauncher launcher{};
    DesktopSoundPool sounds{};
    DesktopStore store{directory};
    DesktopSocialCanvas canvas{};
    DesktopAdNetwork ads{};
    DesktopAttribution attribution{};
    DesktopSocialNetwork socialNetwork{};
    DesktopGamesService gamesService{};
    DesktopCrashReporter crashReporter{};
    DesktopDeviceUtility utility{directory};
};

} // namespace Platform
