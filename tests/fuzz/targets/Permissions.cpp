// The player's answers to the system's permission dialog, kept in "permissions.json" of the device, as the desktop
// stand-in reads them at the start and as the app then asks about each permission that they name.

#include "platform/desktop/DesktopPermissions.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    device.Write("permissions.json", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const Platform::DesktopPermissions permissions(device.Platform().directory);
    for (const QSet<QString>* ids : {&permissions.granted, &permissions.deniedOnce, &permissions.neverAskAgain}) {
        for (const QString& id : *ids) {
            // As the app asks, with a JSON list of ids.
            const QString asked = QString::fromStdString(nlohmann::json::array({id.toStdString()}).dump());
            if (permissions.hasPermissions(asked) != permissions.IsGranted(id))
                Fuzz::Fail("a permission is granted in one way of asking and not in the other");
            std::ignore = permissions.shouldShowRequestPermissionRationale(id);
        }
    }
    return 0;
}
