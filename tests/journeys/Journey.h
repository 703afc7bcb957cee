#pragma once

#include "tests/journeys/Device.h"
#include "tests/journeys/OtherDevice.h"
#include "tests/support/gameserver/BackendLink.h"

namespace Testing {

/// The whole game against the real local backend, both on the test's clock.
class Journey : public Device {
protected:
    Journey();

    void SkipTime(std::chrono::milliseconds duration) { BackendLink::SkipTime(backend, duration); }
    void CatchUpWithServer() override { BackendLink::CatchUp(backend); }

    /// The key with which every device's desktop store signs its purchases.
    [[nodiscard]] QString StoreKeyFile() const { return TemporaryPath("store-key.pem"); }

    /// What another device of this backend needs, of that kind and with its files in a folder of that name.
    [[nodiscard]] OtherDevice::Settings OtherDeviceSettings(OtherDevice::Kind kind, const QString& name) const
    {
        return {.kind = kind,
                .dataDirectory = TemporaryPath(name),
                .environmentFile = QString::fromStdString(backend.EnvironmentFile().string()),
                .apiRoot = QString::fromStdString(backend.ApiUrl()),
                .storeKeyFile = StoreKeyFile()};
    }

    Backend::TestBackend backend;
};

} // namespace Testing
