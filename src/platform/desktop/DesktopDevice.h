/*
 * Answers from public fields that may change while the program runs, and from values fixed at
 * construction. The getters look at the fields on each call, so a change shows in the next answer,
 * while the data path and the Android id stay as they were.
 */
#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/native/Device.h"

namespace Platform {

/// An Android device, played from a profile. Each data directory is a device of its own.
class DesktopDevice : public Device {
public:
    // Takes what it needs from the directory and keeps no reference to it, so holding the
    // directory's lock remains the caller's task.
    DesktopDevice(DeviceProfile profile, const DataDirectory& directory);

    RuntimePlatform RunningPlatform() const override { return platform; }
    QString Model() const override { return profile.model; }
    QString OperatingSystem() const override;
    QSize ScreenSize() const override { return profile.screenSize; }
    float Dpi() const override { return profile.dpi; }
    std::optional<QString> Locale() const override { return profile.locale; }
    QString AndroidId() const override { return m_androidId; }
    QString AdvertisingId() const override;
    Reachability NetworkReachability() const override { return reachability; }
    QString AppVersionName() const override;
    int AppVersionCode() const override;
    QString PersistentDataPath() const override { return m_dataPath; }

    // Tests change these.
    DeviceProfile profile;
    RuntimePlatform platform = RuntimePlatform::Android;
    Reachability reachability = Reachability::LocalAreaNetwork;

private:
    QString m_dataPath;
    QString m_androidId;
};

} // namespace Platform
